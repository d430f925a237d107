#pragma once

#include "AcRxObject.h"

#include <list>

namespace AcRx {

enum AppMsgCode : int { kInitAppMsg = 1, kUnloadAppMsg = 2, kLoadDwgMsg = 3, kSaveMsg = 9 };
enum AppRetCode : int { kRetOK = 0 };

/// What a module's acrxGetApiVersion must answer: the version of these headers.
constexpr int kApiVersion = 1;

} // namespace AcRx

/// Keeps the running applications, that is the started modules, and sends them the host's messages.
class HOST_API AcRxDynamicLinker : public AcRxObject {
public:
    HOST_DECLARE_CLASS(AcRxDynamicLinker);

    using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode message, void* appId);

    /// A running application. Its address is the application id that comes with every message.
    struct Application {
        EntryPoint entryPoint = nullptr;
        bool locked = true;
        bool mdiAware = false;
    };

    static AcRxDynamicLinker& instance();

    /// Sends the init message. Null, and nothing runs, if the application refuses it.
    const Application* startApplication(EntryPoint entryPoint);

    /// Sends the unload message. False, and the application runs on, unless it has unlocked itself.
    bool stopApplication(const Application* application);

    void sendToAll(AcRx::AppMsgCode message);

    bool unlockApplication(void* appId);
    bool registerAppMDIAware(void* appId);

private:
    Application* find(const void* appId);

    std::list<Application> m_applications;
};

/// The host's services by name. There is one: "DynamicLinker".
class HOST_API AcRxSysRegistry {
public:
    AcRxObject* at(const ACHAR* name) const;
};

HOST_API const AcRxSysRegistry* acrxSysRegistry();
