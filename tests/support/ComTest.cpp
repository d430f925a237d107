/*
 * Loads the module once for the whole run and hands tests its class factories and a record of the
 * document lock. A global environment starts host and module before the first test and stops them
 * after the last, while the fixture's destructor checks that a test left nothing of the module
 * alive.
 */
#include "ComTest.h"

#include "AcAxDocLock.h"
#include "AutomationHost.h"
#include "LoadedModule.h"
#include "PropertyExtension.h"
#include "RegistryTree.h"

namespace {

template <typename Function>
Function* moduleExport(const char* name)
{
    return findExport<Function>(GetModuleHandleW(L"VexalonNivric.dbx"), name);
}

struct RunningModule {
    RunningModule()
    {
        // Has to precede the load, so that the module finds a null factory in this place when it
        // starts.
        AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), nullptr);
        module.emplace(hostFolder() / L"VexalonNivric.dbx");
    }

    RegistryGuard registry;
    AutomationHost host;
    // Declared last, so it is unloaded first, while the host and the registry guard still exist.
    std::optional<LoadedModule> module;
};

struct ModuleEnvironment : testing::Environment {
    void SetUp() override { running.emplace(); }
    void TearDown() override { running.reset(); }

    std::optional<RunningModule> running;
};

[[maybe_unused]] const auto* const gEnvironment = testing::AddGlobalTestEnvironment(new ModuleEnvironment);

struct LockWatcher : AcDbObject {
    void objectClosed(AcDbObjectId) override { locked.push_back(AcAxDocLock::isLocked()); }

    std::vector<bool> locked;
};

} // namespace

GUID guid(const wchar_t* text)
{
    GUID id{};
    EXPECT_EQ(IIDFromString((L"{" + std::wstring(text) + L"}").c_str(), &id), S_OK);
    return id;
}

ComTest::~ComTest()
{
    EXPECT_EQ(moduleExport<HRESULT()>("DllCanUnloadNow")(), S_OK) << "an object of the module is still alive";
    EXPECT_FALSE(AcAxDocLock::isLocked());
}

ComPtr<IClassFactory> ComTest::factoryOf(REFCLSID classId)
{
    ComPtr<IClassFactory> factory;
    if (moduleExport<decltype(DllGetClassObject)>("DllGetClassObject")(classId, IID_IClassFactory, factory.putVoid()) !=
        S_OK)
        throw std::runtime_error("the module has no such class");
    return factory;
}

std::vector<bool>& ComTest::watchLock(AcDbObjectId id)
{
    AcDbObjectPointer watcher(std::make_unique<LockWatcher>());
    // Lives inside the watcher, which the drawing owns, so the reference must not be used after
    // reload().
    std::vector<bool>& locked = watcher->locked;
    AcDbObjectId watcherId;
    database().addAcDbObject(watcherId, watcher.get());
    write<AcDbObject>(id)->addPersistentReactor(watcherId); // It is still open, so it does not hear of this close.
    return locked;
}
