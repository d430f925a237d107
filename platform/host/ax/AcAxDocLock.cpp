#include "AcAxDocLock.h"

namespace {

bool gDocumentLocked = false;

} // namespace

AcAxDocLock::AcAxDocLock() : m_lock(gDocumentLocked, true) {}

bool AcAxDocLock::isLocked()
{
    return gDocumentLocked;
}
