#include <algorithm>

#include "host/classdesc.h"
#include "host/object.h"
#include "host_class_desc.h"

ClassRegistry& GetClassRegistry() {
  // A local static is built once, at the first call, even when several threads arrive together.
  static ClassRegistry registry;
  return registry;
}

ClassRegistry::ClassRegistry() {
  // Built with the registry, whenever that first happens, and destroyed after it.
  static HostClassDesc<TriObject> triObjectDesc("Mesh", GEOMOBJECT_CLASS_ID, triObjectClassID);
  static HostClassDesc<SplineShape> splineShapeDesc("Line", SHAPE_CLASS_ID, splineShapeClassID);
  static HostClassDesc<PolyObject> polyObjectDesc("Poly", GEOMOBJECT_CLASS_ID, polyObjectClassID);
  Add(&triObjectDesc, nullptr);
  Add(&splineShapeDesc, nullptr);
  Add(&polyObjectDesc, nullptr);
}

// The pair of IDs is the key: a second descriptor with the same pair is refused and the first
// stays.
BOOL ClassRegistry::Add(ClassDesc* cd, HINSTANCE module) {
  if (cd == nullptr || Find(cd->SuperClassID(), cd->ClassID()) != nullptr) return FALSE;
  records_.push_back({cd, module});
  return TRUE;
}

void ClassRegistry::Remove(const ClassDesc* cd) {
  records_.erase(
      std::remove_if(records_.begin(), records_.end(),
                     [cd](const Record& r) { return r.cd == cd && r.module != nullptr; }),
      records_.end());
}

void ClassRegistry::RemoveModule(HINSTANCE module) {
  if (module == nullptr) return;  // the host's own classes stay
  // Compares the stored handle alone, without calling into any descriptor.
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [module](const Record& r) { return r.module == module; }),
                 records_.end());
}

ClassDesc* ClassRegistry::Find(SClass_ID sclass, Class_ID cid) const {
  for (const Record& r : records_) {
    if (r.cd->SuperClassID() == sclass && r.cd->ClassID() == cid) return r.cd;
  }
  return nullptr;
}

std::vector<ClassDesc*> ClassRegistry::Classes() const {
  std::vector<ClassDesc*> all;
  for (const Record& r : records_) all.push_back(r.cd);
  return all;
}

// A null module lists the host's own classes.
std::vector<ClassDesc*> ClassRegistry::ModuleClasses(HINSTANCE module) const {
  std::vector<ClassDesc*> found;
  for (const Record& r : records_) {
    if (r.module == module) found.push_back(r.cd);
  }
  return found;
}

// Null means either a host class or a descriptor that is not listed.
HINSTANCE ClassRegistry::ModuleOf(const ClassDesc* cd) const {
  for (const Record& r : records_) {
    if (r.cd == cd) return r.module;
  }
  return nullptr;
}

// An unknown pair gives null without any Create call.
Animatable* ClassRegistry::CreateInstance(SClass_ID sclass, Class_ID cid, BOOL loading) const {
  ClassDesc* cd = Find(sclass, cid);
  return cd != nullptr ? static_cast<Animatable*>(cd->Create(loading)) : nullptr;
}
