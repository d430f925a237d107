// Each test loads a fresh copy of the built file from a folder of its own. This program does not link to the module.
#include "AutomationHost.h"
#include "DrawingTest.h"
#include "LoadedModule.h"
#include "Palette.h"
#include "PropertyExtension.h"
#include "RegistryTree.h"

#include <random>

using testing::Contains;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

constexpr wchar_t kModuleFile[] = L"VexalonNivric.dbx";
// The tests write the unnamed value of this key under HKEY_CURRENT_USER. The extension of the file
// name in it selects the language: "vexalon.DEU" gives German texts.
constexpr wchar_t kLanguageKey[] = L"SOFTWARE\\Tolvane\\Tolvane Vexalon\\8.0\\Language\\next";
// The same id as "own" in the regsvr32 test. It names a type library and no class, so it also
// serves as a class id that DllGetClassObject must refuse.
constexpr GUID kLibraryId = {0x4ECE0C77, 0x5428, 0x41FE, {0xB1, 0x87, 0x98, 0x29, 0xDC, 0xD2, 0xBA, 0x33}};

/// Enough to find a class's property manager, also while the class is not registered.
AcRxClass classNamed(const wchar_t* name)
{
    // Only the name is filled in. That is enough because attachedTo finds, through such an object,
    // the properties that the module attached to its own class of that name.
    AcRxClass::Registration registration;
    registration.name = name;
    return AcRxClass(registration);
}

/// Passes properties on to the host's managers, but refuses the one at a given position.
class RefusingFactory final : public OPMPropertyExtensionFactory, OPMPropertyExtension, IPropertyManager {
public:
    // The position counts from 0 over all calls of AddProperty, whichever class they are for: with
    // 2, the first two calls pass and the third fails.
    explicit RefusingFactory(int refused) : m_acceptable(refused) {}

    OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* objectClass, LONG) override
    {
        *m_real.put() = hostPropertyFactory().CreateOPMObjectProtocol(objectClass, 0)->GetPropertyManager();
        return this;
    }
    OPMPropertyExtension* CreateOPMCommandProtocol(const ACHAR*, LONG) override { return nullptr; }
    IPropertyManager* GetPropertyManager() override { return this; }

    // The old value decides, then it drops by one. From 1: the first call passes (1 to 0), the
    // second fails (0 to -1), and later ones pass again because -1 is not zero. So exactly one
    // call is refused.
    STDMETHODIMP AddProperty(IDynamicProperty* p) override { return m_acceptable-- ? m_real->AddProperty(p) : E_FAIL; }
    STDMETHODIMP RemoveProperty(IDynamicProperty* p) override { return m_real->RemoveProperty(p); }
    STDMETHODIMP GetDynamicProperty(LONG, IDynamicProperty**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The object lives on the stack of a test, so references are not counted: Release never
    // reports zero and deletes nothing.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

private:
    int m_acceptable;
    ComPtr<IPropertyManager> m_real;
};

// Gives each test a folder with a random name, and in it the module and its German texts. The
// destructor's body runs while m_host and m_registry still exist, so the module is unmapped before
// either of them goes.
class ModuleTest : public testing::Test {
protected:
    // The blank and the apostrophe end up in the command line of regsvr32 and in the registered
    // server path, and both must keep them. The body may use m_root because all members are
    // initialized before it runs.
    ModuleTest() { install(L"it's a folder"); }

    ~ModuleTest() override
    {
        // Must come first, since Windows does not delete the file of a module that is still
        // mapped.
        unmap();
        // With this argument the calls report a failure here instead of throwing, which in a
        // destructor would end the program. A folder that cannot be removed does not fail the
        // test.
        std::error_code error;
        fs::rename(folder, m_root / "short", error); // remove_all cannot handle overlong paths.
        fs::remove_all(m_root, error);
    }

    // A test may call this again with another name: folder and path() then refer to the new copy,
    // while the earlier one stays below m_root until the destructor removes both. The name must be
    // new within the test, as copy_file throws if the target exists.
    void install(const std::wstring& folderName)
    {
        folder = m_root / folderName;
        fs::create_directories(folder);
        fs::copy_file(hostFolder() / kModuleFile, path());
        fs::copy_file(hostFolder() / L"VexalonNivric.DEU", folder / L"VexalonNivric.DEU");
    }

    fs::path path() const { return folder / kModuleFile; }

    /// What no host would do: takes the properties away from a stopped module, and unmaps it against its will.
    static void unmap()
    {
        // The properties must go before the modules do. Their code lies in the module, so a
        // Release after the unmapping would jump to memory that is gone.
        for (const wchar_t* name : {L"TolvComment", L"TolvCommentPopup"}) {
            AcRxClass standIn = classNamed(name);
            ComPtr<IPropertyManager> manager;
            *manager.put() = hostPropertyFactory().CreateOPMObjectProtocol(&standIn, 0)->GetPropertyManager();
            for (const ComPtr<IDynamicProperty>& property : dynamicPropertiesOf(&standIn))
                manager->RemoveProperty(property.get());
        }
        for (const wchar_t* file : {kModuleFile, L"VexalonNivric.DEU"}) {
            // GetModuleHandleW adds no reference and FreeLibrary takes one away, so the loop ends
            // when the last reference is gone. It also makes up for each LoadLibraryW that a test
            // does not undo.
            while (const HMODULE module = GetModuleHandleW(file))
                FreeLibrary(module);
        }
    }

    // The module must be mapped when this is called, since it is looked up by its file name. The
    // default type fits exports such as DllCanUnloadNow, which take nothing and return an HRESULT.
    template <typename Function = HRESULT()>
    static Function* exported(const char* name)
    {
        return findExport<Function>(GetModuleHandleW(kModuleFile), name);
    }

    // Asks the property objects themselves for their names, so their module must still be mapped.
    // The names keep the order of the list, and a property attached twice would appear twice.
    static Strings attachedTo(const wchar_t* className)
    {
        AcRxClass standIn = classNamed(className);
        Strings names;
        for (const ComPtr<IDynamicProperty>& property : dynamicPropertiesOf(&standIn)) {
            Bstr name;
            property->GetDisplayName(name.put());
            names.push_back(toUtf8(name.view()));
        }
        return names;
    }

    // The Automation object is released on return, while the entity stays in the database and is
    // reached by its id. A failure throws with the class name as its text.
    static AcDbObjectId addComment(AcDbDatabase& database, const wchar_t* className)
    {
        AcDbObjectId id;
        ComPtr<IDispatch> object;
        throwIfFailed(createThroughAutomation(className, database.modelSpaceId(), id, object.put()), className);
        return id;
    }

    // One line per row as category/name=value, for example "Status/Review State=Rejected".
    static Strings paletteLines(AcDbObjectId id)
    {
        Strings lines;
        for (const PaletteRow& row : paletteOf(id))
            lines.push_back(toUtf8(row.category + L"/" + row.name + L"=" + row.value));
        return lines;
    }

    /// The exit status of the system's own tool.
    DWORD regsvr32(const std::wstring& options) const
    {
        SetEnvironmentVariableW(L"PATH", hostFolder().c_str()); // For the libraries that the module needs.
        // The quotation marks keep a path with blanks in one piece. With /s the tool shows no
        // message box, which would otherwise hold up the endless wait below.
        std::wstring command = L"regsvr32.exe /s " + options + L" \"" + path().wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // All bits set, so a process that could not be started does not pass for the status 0 of
        // success.
        DWORD status = ~DWORD{};
        // Without an application name the first word of the command is searched for, also in the
        // system directory, so replacing PATH does not hide the tool. CreateProcessW may write to
        // the command, which is why it gets the buffer of a local string. The null environment
        // passes on the PATH set above.
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            WaitForSingleObject(process.hProcess, INFINITE);
            GetExitCodeProcess(process.hProcess, &status);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        return status;
    }

    // The order matters here and in the next list, as both are compared with attachedTo element by
    // element.
    const Strings kCommentProperties = {"Review State", "Marked State", "Popup State"};
    const Strings kPopupProperties = {"Background Color", "Background Style", "Connector Style"};
    fs::path folder;

private:
    // Members are destroyed in reverse order, so the guard is in place before the host is built
    // and outlasts it.
    RegistryGuard m_registry;
    AutomationHost m_host;
    fs::path m_root = fs::temp_directory_path() / ("nivric-" + std::to_string(std::random_device()()));
};

// Takes the id without braces. A line of the result reads subkey:name=data, with nothing before
// the equals sign for a key's unnamed value, as in "InprocServer32:=" followed by the path.
Strings classKey(const std::wstring& classId)
{
    return describeUserKey(L"Software\\Classes\\CLSID\\{" + classId + L"}");
}

// Loads version 1.0 for US English, so true means that the entry leads to a library that can be
// loaded, not just that a key exists.
bool isLibraryRegistered()
{
    ComPtr<ITypeLib> library;
    return SUCCEEDED(LoadRegTypeLib(kLibraryId, 1, 0, 0x409, library.put()));
}

} // namespace

TEST_F(ModuleTest, RunsThroughInitSaveUnloadASecondInitAndLoad)
{
    Bytes saved;
    {
        // Declared before the database, so that the entities, whose code lies in the module, are
        // destroyed first.
        const LoadedModule module(path());
        EXPECT_FALSE(module.application().locked);
        EXPECT_TRUE(module.application().mdiAware);
        AcDbDatabase database;
        const AcDbObjectId id = addComment(database, L"TolvCommentOval");
        setPaletteValue(id, L"Review State", L"Rejected");
        saved = saveDrawing(database);
    }
    ASSERT_NE(GetModuleHandleW(kModuleFile), nullptr) << "unmapped although its properties are alive";
    EXPECT_EQ(exported("DllCanUnloadNow")(), S_FALSE);
    // The code is still mapped, but the unload must have withdrawn the classes, so the saved
    // drawing cannot be read until the next init.
    EXPECT_EQ(failureOf([&] { loadDrawing(saved); }), "object B (TolvCommentOval): unknown class");

    // This init meets code that was never unmapped and properties that are still attached. The
    // exact comparisons below would fail if it attached them a second time.
    const LoadedModule again(path());
    EXPECT_EQ(attachedTo(L"TolvComment"), kCommentProperties);
    EXPECT_EQ(attachedTo(L"TolvCommentPopup"), kPopupProperties);
    const auto database = loadDrawing(saved);
    EXPECT_THAT(paletteLines(modelSpaceEntities(*database).at(0)), Contains("Status/Review State=Rejected"));
}

TEST_F(ModuleTest, OnlyTheLoadAndSaveMessagesOpenTheFilingGate)
{
    const LoadedModule module(path());
    const std::unique_ptr<AcDbObject> ink(AcDbObject::cast(acrxFindAcRxClass(L"TolvCommentInk")->create()));
    const auto files = [&](AcDb::FilerType type) {
        BinaryFiler filer(type, nullptr);
        ink->dwgOutFields(&filer);
        return !filer.written().empty();
    };
    // Codes 1 and 2 are left out, as ObjectARX uses them for init and unload. In each round the
    // gate must be closed before the message and open after it only for 3 and 9.
    for (const int message : {0, 3, 4, 5, 6, 7, 8, 9, 10, 99}) {
        EXPECT_FALSE(files(AcDb::kFileFiler));
        EXPECT_EQ(module.application().entryPoint(AcRx::AppMsgCode{message}, nullptr), 0);
        EXPECT_EQ(files(AcDb::kFileFiler), message == 3 || message == 9) << message;
        // The result does not matter here. The first check of the next round shows that the gate
        // is closed again after a copy.
        files(AcDb::kCopyFiler);
    }
}

TEST_F(ModuleTest, ARefusedPropertyIsRolledBackAndTheNextInitTriesAgain)
{
    LoadLibraryW(path().c_str()); // Keeps the module's state from one init to the next.
    // There are six properties, three for each class, so 0 refuses the first of them and 5 the
    // last, when five are already attached and must be taken back.
    for (const int refused : {0, 2, 5}) {
        // Declared before the module, so it still exists while the module unloads.
        RefusingFactory factory(refused);
        AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), &factory);
        const LoadedModule module(path());
        EXPECT_THAT(attachedTo(L"TolvComment"), IsEmpty());
        EXPECT_THAT(attachedTo(L"TolvCommentPopup"), IsEmpty());
        // A property left over from the rollback would keep the module in use and give S_FALSE.
        EXPECT_EQ(exported("DllCanUnloadNow")(), S_OK);
    }
    // The factory of the last round no longer exists, so the host's own must be back in place
    // before the next init asks for one.
    AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), &hostPropertyFactory());
    const LoadedModule module(path());
    EXPECT_EQ(attachedTo(L"TolvComment"), kCommentProperties);
}

TEST_F(ModuleTest, ClassObjectsAndServerLocksKeepItLoaded)
{
    // Maps the module without sending it an init, so no attached properties blur the answers of
    // DllCanUnloadNow.
    LoadLibraryW(path().c_str());
    const auto getClassObject = exported<decltype(DllGetClassObject)>("DllGetClassObject");
    CLSID ink{};
    CLSIDFromString(L"{2B663ECE-5770-491C-A474-F98603C40681}", &ink);
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(getClassObject(kLibraryId, IID_IClassFactory, factory.putVoid()), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(getClassObject(ink, IID_IClassFactory, nullptr), E_POINTER);

    // In both rounds the factory alone keeps the module in use. The lock of the first round
    // remains when the factory goes, hence S_FALSE; the second round takes it back, so nothing is
    // left and the answer is S_OK.
    for (const BOOL lock : {TRUE, FALSE}) {
        ASSERT_EQ(getClassObject(ink, IID_IClassFactory, factory.putVoid()), S_OK);
        factory->LockServer(lock);
        EXPECT_EQ(exported("DllCanUnloadNow")(), S_FALSE);
        factory = nullptr;
        EXPECT_EQ(exported("DllCanUnloadNow")(), lock ? S_FALSE : S_OK);
    }
}

TEST_F(ModuleTest, TextsAreGermanOnlyWhenTheRegistryNamesThatLanguage)
{
    // The text after the last dot decides, in either case. 255 + 4 = 259 characters are still
    // accepted and 260 are not: with its terminating null, 259 just fills MAX_PATH.
    const std::pair<std::optional<std::wstring>, bool> cases[] = {
        {L"vexalon.DEU", true},
        {L"a.b.deu", true},
        {std::wstring(255, L'x') + L".DEU", true},
        {std::wstring(256, L'x') + L".DEU", false},
        {std::nullopt, false},
        {L"", false},
        {L"DEU", false},
        {L"vexalon.DEU.", false},
        {L"Vexalon.DLL", false},
        {L"vexalon.enu", false},
        {L"vexalon.XYZ", false},
        {L"vexalon.FRA", false}, // Known, but not installed.
    };
    // These hold the German texts under other extensions, so German lines would appear if the
    // module loaded one of them for a setting that must give English.
    for (const wchar_t* decoy : {L"VexalonNivric.ENU", L"VexalonNivric.XYZ", L"VexalonNivric.DLL"})
        fs::copy_file(folder / L"VexalonNivric.DEU", folder / decoy);

    for (const auto& [setting, isGerman] : cases) {
        SCOPED_TRACE(toUtf8(setting.value_or(L"(none)")));
        // Without this, the case with no setting would still find the key of the case before it.
        RegDeleteKeyW(HKEY_CURRENT_USER, kLanguageKey);
        if (setting)
            RegSetValueW(HKEY_CURRENT_USER, kLanguageKey, REG_SZ, setting->c_str(), 0);
        {
            const LoadedModule module(path());
            AcDbDatabase database;
            const Strings lines = paletteLines(addComment(database, L"TolvCommentNote"));
            EXPECT_THAT(lines, Contains(isGerman ? "Angaben zur Erstellung/Verfasser=" : "Creation Detail/Author="));
            EXPECT_THAT(lines, Contains(isGerman ? "Status/Prüfstatus=Keiner" : "Status/Review State=None"));
        }
        // Attached properties keep the module mapped after its unload. Only a fresh mapping makes
        // the next case independent of the language chosen before.
        unmap();
    }
}

TEST_F(ModuleTest, TheGermanModuleLacksNoText)
{
    const HMODULE german = LoadLibraryW((folder / L"VexalonNivric.DEU").c_str());
    // LoadStringW returns the number of characters copied, and 0 for a missing text. A text longer
    // than the buffer is cut off, which does not matter here.
    for (UINT id = 100; id <= 140; ++id) {
        wchar_t text[100];
        EXPECT_GT(LoadStringW(german, id, text, 100), 0) << id;
    }
}

TEST_F(ModuleTest, Regsvr32WritesAndRemovesExactlyTheseKeys)
{
    const wchar_t* const automationClasses[] = {
        L"2B663ECE-5770-491C-A474-F98603C40681", L"DD0B2199-F2FD-41EB-B744-B06B100B9A43",
        L"CC3BE603-926A-40AE-9570-4258474F0364", L"F9748CB6-1CCB-4557-905E-8D42C83AAEB6",
        L"F5756047-E218-465A-AC4C-FD04238C4896", L"2B93DB32-8D98-4438-93B5-5C2CC3441999",
        L"7C90F737-950A-49EB-B6C1-EE1744C75E97", L"BB9F1D04-94AB-40B7-ABAE-33D2637F6340",
        L"868D9612-74A1-405B-9758-369138103193", L"74562BED-63D6-4234-A386-937DB6FA38AE",
        L"FC072C1A-25CB-49E7-8F79-F2A8B8C3289D"};
    const std::string own = "{4ECE0C77-5428-41FE-B187-9829DCD2BA33}";
    const std::string other = "{E4B7BA28-3E36-4B27-9961-97787FECE8FA}";
    // The last column is the type library that the class names. Three classes share the name
    // PopupBackground and therefore the same ProgID.
    const std::tuple<const wchar_t*, std::string, std::string> paletteClasses[] = {
        {L"70A294B3-FE6F-4AF9-9395-CFC58FC07C30", "ReviewState", own},
        {L"DFAB83E9-EBA6-4425-928B-B15A57F39469", "MarkedState", other},
        {L"6813A122-4BBF-4408-8C87-07176246B992", "Popup", other},
        {L"E27473C6-A63D-4B85-95FC-C7DE20306C0D", "PopupBackground", own},
        {L"697DE5F4-0D13-4608-9728-7539F704E51C", "PopupBackground", own},
        {L"1275EE05-F698-4A0D-94F1-6DC83D5C7597", "PopupBackground", own},
    };
    const std::string server = "InprocServer32:=" + toUtf8(path().wstring());

    ASSERT_EQ(regsvr32(L""), 0u);
    for (const wchar_t* id : automationClasses)
        EXPECT_EQ(classKey(id),
                  (Strings{":=VexaComment Class", server, "InprocServer32:ThreadingModel=Apartment", "Programmable"}));
    for (const auto& [id, name, library] : paletteClasses) {
        EXPECT_EQ(classKey(id), (Strings{":=" + name + " Class", server, "ProgID:=TolvNivric." + name + ".1",
                                         "TypeLib:=" + library, "VersionIndependentProgID:=TolvNivric." + name}));
    }
    // Key names are found in either case, but data is compared exactly, so the lower-case letters
    // in this id matter.
    EXPECT_EQ(describeUserKey(L"TolvNivric.ReviewState.1"),
              (Strings{":=ReviewState Class", "CLSID:={70A294B3-FE6F-4af9-9395-CFC58FC07C30}"}));
    // The shared ProgID can lead to only one of its three classes, and this one must be it.
    EXPECT_EQ(describeUserKey(L"TolvNivric.PopupBackground"),
              (Strings{":=PopupBackground Class", "CLSID:={1275EE05-F698-4a0d-94F1-6DC83D5C7597}",
                       "CurVer:=TolvNivric.PopupBackground.1"}));
    EXPECT_TRUE(isLibraryRegistered());

    ASSERT_EQ(regsvr32(L"/u"), 0u);
    EXPECT_EQ(describeUserKey(L"Software\\Classes\\CLSID"), Strings{""}) << "the key stays, and is empty";
    EXPECT_THAT(describeUserKey(L"TolvNivric.PopupBackground"), IsEmpty());
    EXPECT_FALSE(isLibraryRegistered());
}

TEST_F(ModuleTest, FromAnOverlongPathItLoadsInEnglishButDoesNotRegister)
{
    // The folder name, a separator and the file name make 240 + 1 + 17 = 258 characters. With the
    // root in front, the path exceeds MAX_PATH.
    install(std::wstring(240, L'x'));
    // German is asked for, yet the English names are expected below.
    RegSetValueW(HKEY_CURRENT_USER, kLanguageKey, REG_SZ, L"vexalon.DEU", 0);
    // Taken before the attempt, to show that the failed registration leaves no half-written keys.
    const Strings before = describeUserKey(L"Software\\Classes");

    const LoadedModule module(path());
    EXPECT_EQ(attachedTo(L"TolvComment"), kCommentProperties);
    EXPECT_EQ(exported("DllRegisterServer")(), HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(describeUserKey(L"Software\\Classes"), before);
}
