#include "ErrorStatus.h"

const ACHAR* acadErrorStatusText(Acad::ErrorStatus status)
{
    using namespace Acad;
    switch (status) {
    case eOk: return L"no error";
    case eNotApplicable: return L"not applicable";
    case eInvalidInput: return L"invalid input";
    case eInvalidIndex: return L"invalid index";
    case eNoExtents: return L"no extents";
    case eIdRequired: return L"an object id is required";
    case eUnreadableVersion: return L"unreadable class version";
    case eNullObjectId: return L"null object id";
    case eWasErased: return L"the object is erased";
    case eWrongClass: return L"the object is of another class";
    case eWasOpenForRead: return L"the object is open for read";
    case eWasOpenForWrite: return L"the object is open for write";
    case eTooManyReaders: return L"the object has too many readers";
    case eNestedTooDeep: return L"references nest too deep";
    case eNotOpen: return L"the object is not open in that mode";
    case eNoDatabase: return L"no database";
    case eAlreadyInDatabase: return L"the object is already in a database";
    case eWrongDatabase: return L"the id belongs to another database";
    case eOutOfHandles: return L"the database has no handles left";
    case eKeyNotFound: return L"no such name";
    case eDuplicateKey: return L"the name is taken";
    case eHiddenLayer: return L"the layer is hidden";
    case eEndOfData: return L"the data ends too early";
    case eDamagedData: return L"damaged data";
    case eUnknownHandle: return L"reference to an unknown object";
    }
    return L"unknown status";
}
