/*
 * Defines the root destructor that each derived lock's destructor ends by calling.
 */
#include "locking/super_mutex.h"

namespace Quillon {

CSuperMutex::CSuperMutex() {}

CSuperMutex::~CSuperMutex() {}

}  // namespace Quillon
