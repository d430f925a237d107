#include "AcRxDynamicLinker.h"

#include <algorithm>
#include <string_view>

HOST_DEFINE_CLASS(AcRxDynamicLinker, AcRxObject, nullptr);

AcRxDynamicLinker& AcRxDynamicLinker::instance()
{
    static AcRxDynamicLinker linker;
    return linker;
}

const AcRxDynamicLinker::Application* AcRxDynamicLinker::startApplication(EntryPoint entryPoint)
{
    const auto application = m_applications.insert(m_applications.end(), {entryPoint});
    if (entryPoint(AcRx::kInitAppMsg, &*application) == AcRx::kRetOK)
        return &*application;
    m_applications.erase(application);
    return nullptr;
}

bool AcRxDynamicLinker::stopApplication(const Application* application)
{
    Application* running = find(application);
    if (!running || running->locked)
        return false;
    running->entryPoint(AcRx::kUnloadAppMsg, running);
    m_applications.remove_if([&](const Application& each) { return &each == running; });
    return true;
}

void AcRxDynamicLinker::sendToAll(AcRx::AppMsgCode message)
{
    for (Application& application : m_applications)
        application.entryPoint(message, &application);
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    Application* application = find(appId);
    if (application)
        application->locked = false;
    return application != nullptr;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    Application* application = find(appId);
    if (application)
        application->mdiAware = true;
    return application != nullptr;
}

AcRxDynamicLinker::Application* AcRxDynamicLinker::find(const void* appId)
{
    const auto found = std::ranges::find_if(m_applications, [&](const Application& each) { return &each == appId; });
    return found == m_applications.end() ? nullptr : &*found;
}

AcRxObject* AcRxSysRegistry::at(const ACHAR* name) const
{
    return std::wstring_view(name) == L"DynamicLinker" ? &AcRxDynamicLinker::instance() : nullptr;
}

const AcRxSysRegistry* acrxSysRegistry()
{
    static constexpr AcRxSysRegistry registry;
    return &registry;
}
