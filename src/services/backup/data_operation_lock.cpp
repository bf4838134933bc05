/*
 * Hands out the lock as a shared pointer to itself, whose deleter clears the flag instead of
 * freeing memory.
 */
#include "services/backup/data_operation_lock.h"

DataOperationLock& DataOperationLock::shared()
{
    static DataOperationLock lock;
    return lock;
}

DataOperationLock::Hold DataOperationLock::tryAcquire()
{
    if (_held)
        return {};
    _held = true;
    return Hold(this, [](void* self) { static_cast<DataOperationLock*>(self)->_held = false; });
}
