/*
 * Constructs and destroys the shared base without setting or closing handle.
 */
#include "locking/generic_mutex.h"

namespace Quillon {

CGenericMutex::CGenericMutex() {}

CGenericMutex::~CGenericMutex() {}

}  // namespace Quillon
