#pragma once

#include "HostTypes.h"

namespace Acad {

/// The outcome of a host or entity operation. Callers compare these numbers, so they never change.
enum ErrorStatus : int {
    eOk = 0,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eInvalidIndex = 24,
    eNoExtents = 30,
    eIdRequired = 137,
    eUnreadableVersion = 301,

    eNullObjectId = 1000,
    eWasErased,
    eWrongClass,
    eWasOpenForRead,
    eWasOpenForWrite,
    eTooManyReaders,
    eNestedTooDeep,
    eNotOpen,

    eNoDatabase = 1100,
    eAlreadyInDatabase,
    eWrongDatabase,
    eOutOfHandles,
    eKeyNotFound,
    eDuplicateKey,
    eHiddenLayer,

    eEndOfData = 1200,
    eDamagedData,
    eUnknownHandle,
};

} // namespace Acad

HOST_API const ACHAR* acadErrorStatusText(Acad::ErrorStatus status);

/// Leaves the calling function with the status of `call` unless that is eOk.
#define RETURN_IF_NOT_OK(call)                                              \
    do {                                                                    \
        if (const Acad::ErrorStatus failure = (call); failure != Acad::eOk) \
            return failure;                                                 \
    } while (false)
