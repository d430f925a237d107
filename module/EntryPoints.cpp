// Where Windows, COM and the host enter the module.
#include "AcRxDynamicLinker.h"
#include "AutomationClasses.h"
#include "CommentClasses.h"
#include "DynamicProperties.h"
#include "Filing.h"
#include "LanguageResources.h"
#include "PaletteProperties.h"

#include <olectl.h>

namespace {

// The array's length follows from the number of classes, and its entries keep their order.
template <typename... Classes>
constexpr std::array kObjectMapOf = {ObjectMapEntry::of<Classes>()...};

/// In the order in which they are registered.
constinit auto gObjectMap =
    kObjectMapOf<CVexaCommentInk, CVexaCommentLine, CVexaCommentNote, CVexaCommentOval, CVexaCommentPolygon,
                 CVexaCommentPolyline, CVexaCommentPopup, CVexaCommentSquare, CVexaCommentStamp, CVexaCommentTextBox,
                 CVexaCommentTextEdit, CReviewState, CMarkedState, CPopup, CPopupBackground, CPopupBackgroundStyle,
                 CPopupConnectorStyle>;

AcRxDynamicLinker* dynamicLinker()
{
    return AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
}

// Drawings must load and save whatever becomes of scripts and the palette, so their failures stop nothing.
void initApp()
{
    DllRegisterServer();
    // Classes must be registered before the hierarchy is built, or the host's class tree would
    // lack them. The properties come last because their rows can refer to runtime classes.
    registerCommentClasses();
    acrxBuildClassHierarchy();
    attachDynamicProperties();
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    CComModule& module = CComModule::instance();
    if (reason == DLL_PROCESS_ATTACH) {
        // Must come before the language library is loaded, since that load asks the module for its
        // instance handle.
        module.init(instance, LIBID_TOLVNIVRICDBXLib, gObjectMap);
        // Null for English or after a failed load; the resource instance then stays as init() left
        // it.
        if (const HMODULE texts = loadLanguageResourceModule())
            module.setResourceInstance(texts);
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        module.term();
    }
    return TRUE;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    switch (message) {
    case AcRx::kInitAppMsg:
        // Without this the host keeps the application locked in memory and refuses to unload it.
        dynamicLinker()->unlockApplication(appId);
        dynamicLinker()->registerAppMDIAware(appId);
        initApp();
        break;
    case AcRx::kUnloadAppMsg: deleteCommentClasses(); break;
    case AcRx::kLoadDwgMsg:
    // Loading and saving both only open the gate; no message closes it here.
    case AcRx::kSaveMsg: gFileFilingEnabled = true; break;
    }
    // Messages without a case are accepted too.
    return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion()
{
    return AcRx::kApiVersion;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    return CComModule::instance().getClassObject(classId, iid, object);
}

STDAPI DllCanUnloadNow()
{
    // S_FALSE keeps the library loaded while the lock count is above zero.
    return CComModule::instance().lockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    // Besides outside callers, initApp() comes through here, so the registration is renewed
    // whenever the host initializes the module.
    return CComModule::instance().registerServer();
}

STDAPI DllUnregisterServer()
{
    return CComModule::instance().unregisterServer();
}
