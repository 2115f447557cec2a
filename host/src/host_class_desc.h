// Descriptor of one of the host's own classes, so scene files can name them like any other.
#pragma once

#include "host/classdesc.h"

template <typename T>
class HostClassDesc : public ClassDesc {
 public:
  HostClassDesc(const char* name, SClass_ID sclass, Class_ID cid)
      : name_(name), sclass_(sclass), cid_(cid) {}
  int IsPublic() override { return 0; }
  void* Create(BOOL) override { return static_cast<Animatable*>(new T); }
  const TCHAR* ClassName() override { return name_; }
  SClass_ID SuperClassID() override { return sclass_; }
  Class_ID ClassID() override { return cid_; }
  const TCHAR* Category() override { return ""; }

 private:
  const char* name_;
  SClass_ID sclass_;
  Class_ID cid_;
};
