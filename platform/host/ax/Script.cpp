/*
 * Runs VBScript source against a drawing through the system's scripting interfaces. A drawing
 * object exposes the model space entities, and a site hands that object to the engine when the
 * engine asks for it by name. The engine reports script errors to the site, which stores the text.
 * The engine is closed before the site is asked for that error, which is then thrown in preference
 * to the engine's plain result code.
 */
#include "Script.h"

#include "AcDbContainers.h"
#include "AutomationHost.h"
#include "ComObject.h"
#include "Dispatch.h"
#include "HostError.h"
#include "HostServices.h"
#include "axdb.h"

#include <activscp.h>

namespace {

// Used both to announce the object to the engine and to recognize it in GetItemInfo, so the two
// always agree.
constexpr wchar_t kDrawingName[] = L"Drawing";

class ScriptDrawing : public CComObjectRootEx<CComSingleThreadModel>,
                      public IDispatchImpl<IScriptDrawing, &IID_IScriptDrawing, &LIBID_ReferenceHostLib> {
public:
    using Interfaces = InterfaceMap<IScriptDrawing, IDispatch>;

    // The entity list is taken once, here. Later only Add extends it, so indexes stay stable while
    // a script runs, even if it erases entities.
    ScriptDrawing(AcDbDatabase& database, ScriptPrinter print)
        : m_modelSpace(database.modelSpaceId()), m_entities(modelSpaceEntities(database)), m_print(std::move(print))
    {
        // Dropped because Item could not hand them out, and Count must match the indexes that Item
        // accepts.
        std::erase_if(m_entities, std::not_fn(hasAutomationClass));
        throwIfFailed(typeInfoHolder().load(acrxProductLocale()), L"reading the host's type library");
    }

    STDMETHODIMP get_Count(LONG* count) override { return answer(count, static_cast<LONG>(m_entities.size())); }

    STDMETHODIMP Item(LONG index, IDispatch** entity) override
    {
        // Indexes start at 0: with three entities, 0 to 2 are valid.
        if (index < 0 || index >= std::ssize(m_entities))
            return DISP_E_BADINDEX;
        return withoutExceptions([&] { return getAutomationObject(m_entities[index], entity); });
    }

    STDMETHODIMP Add(BSTR className, IDispatch** entity) override
    {
        return withoutExceptions([&] {
            AcDbObjectId id;
            // A null result pointer is refused before anything is created. The new id is listed
            // only once creation has succeeded, so a failed Add leaves Count as it was.
            RETURN_IF_FAILED(entity ? createThroughAutomation(className, m_modelSpace, id, entity) : E_POINTER);
            m_entities.push_back(id);
            return S_OK;
        });
    }

    STDMETHODIMP Print(BSTR text) override
    {
        return withoutExceptions([&] {
            m_print({text, SysStringLen(text)});
            return S_OK;
        });
    }

private:
    AcDbObjectId m_modelSpace;
    AcDbObjectIdArray m_entities;
    ScriptPrinter m_print;
};

/// Hands the engine the drawing, and keeps the error that ends the script.
class ScriptSite : public CComObjectRootEx<CComSingleThreadModel>, public IActiveScriptSite {
public:
    using Interfaces = InterfaceMap<IActiveScriptSite>;

    explicit ScriptSite(ComPtr<IDispatch> drawing) : m_drawing(std::move(drawing)) {}

    const std::wstring& error() const { return m_error; }

    STDMETHODIMP GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item, ITypeInfo** type) override
    {
        if (std::wstring_view(name) != kDrawingName)
            return TYPE_E_ELEMENTNOTFOUND;
        // The flags can be combined, so the type information is delivered first and the object
        // after it.
        if (wanted & SCRIPTINFO_ITYPEINFO)
            RETURN_IF_FAILED(m_drawing->GetTypeInfo(0, acrxProductLocale(), type));
        return wanted & SCRIPTINFO_IUNKNOWN ? m_drawing.as<IUnknown>().copyTo(item) : S_OK;
    }

    STDMETHODIMP OnScriptError(IActiveScriptError* error) override
    {
        DWORD context = 0;
        ULONG line = 0;
        LONG column = 0;
        error->GetSourcePosition(&context, &line, &column);

        EXCEPINFO exception{};
        error->GetExceptionInfo(&exception);
        // Takes over the description string and frees it. The other two strings have no owner and
        // are freed by hand.
        Bstr description;
        *description.put() = exception.bstrDescription;
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrHelpFile);

        return withoutExceptions([&] {
            m_error = L"line " + std::to_wstring(line + 1) + L": ";
            // Without a description, the error code is put into words. If the script had not yet
            // been entered, the text is taken to have failed in parsing.
            if (!description.view().empty())
                m_error += description.view();
            else
                m_error += m_hasStarted ? describeFailure(exception.scode) : L"syntax error";
            return S_OK;
        });
    }

    STDMETHODIMP GetLCID(LCID* locale) override { return answer(locale, acrxProductLocale()); }
    STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
    // Sets the flag that tells a run-time error from a syntax error in OnScriptError.
    STDMETHODIMP OnEnterScript() override { return answer(&m_hasStarted, true); }
    STDMETHODIMP OnLeaveScript() override { return S_OK; }

private:
    ComPtr<IDispatch> m_drawing;
    bool m_hasStarted = false;
    std::wstring m_error;
};

/// The engine holds on to its site and to the script's objects until it is closed.
class ScriptEngine {
public:
    ScriptEngine()
    {
        CLSID classId{};
        throwIfFailed(CLSIDFromProgID(L"VBScript", &classId), L"finding VBScript");
        throwIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(m_engine.put())),
                      L"starting VBScript");
    }
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;
    // Also reached when run has returned early, so the site and the drawing are let go in that
    // case too.
    ~ScriptEngine() { m_engine->Close(); }

    HRESULT run(IActiveScriptSite* site, const std::wstring& source)
    {
        ComPtr<IActiveScriptParse> parser;
        RETURN_IF_FAILED(m_engine->QueryInterface(IID_PPV_ARGS(parser.put())));
        // The order matters from here on: the site must be set before the named item is added,
        // because the engine fetches the item from it.
        RETURN_IF_FAILED(m_engine->SetScriptSite(site));
        RETURN_IF_FAILED(parser->InitNew());
        RETURN_IF_FAILED(m_engine->AddNamedItem(kDrawingName, SCRIPTITEM_ISVISIBLE));
        // Started before the text is parsed, so that ParseScriptText executes the script's global
        // code at once.
        RETURN_IF_FAILED(m_engine->SetScriptState(SCRIPTSTATE_STARTED));
        return parser->ParseScriptText(source.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr);
    }

private:
    ComPtr<IActiveScript> m_engine;
};

} // namespace

void runScript(AcDbDatabase& database, const std::wstring& source, const ScriptPrinter& print)
{
    const auto site = makeComObject<ScriptSite>(makeComObject<ScriptDrawing>(database, print).as<IDispatch>());
    // The engine is a temporary and closes at the end of this statement, while the site lives on
    // to be asked for its error.
    const HRESULT result = ScriptEngine().run(site.get(), source);
    // Checked first because it names the line. The result code covers failures that never reached
    // the site, such as a refused setup step.
    if (!site->error().empty())
        throw HostError(site->error());
    throwIfFailed(result, L"running the script");
}
