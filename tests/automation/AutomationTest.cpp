/*
 * Drives the comments from outside, as COM clients do: through their dual interfaces, through
 * IDispatch by name, and from scripts. A table of kinds feeds the tests that hold for every
 * comment, and the other tests each pin down one behaviour on one or two kinds. An entity is
 * either created through its coclass and SetObjectId, or added to the database first and then
 * wrapped by automationOf. Results are often checked on the other side, so that a value set
 * through COM is read from the entity, or the reverse.
 */
#include "AutomationHost.h"
#include "ComTest.h"
#include "Script.h"
#include "TolvComments.h"
#include "VexalonNivric.h"

#include <olectl.h>

namespace {

struct Kind {
    const wchar_t* entityClass;
    const wchar_t* classId;
    const wchar_t* interfaceId;
    HRESULT cloudIntensity; ///< What using that property gives.
};

const Kind kKinds[] = {
    {L"TolvCommentInk", L"2B663ECE-5770-491C-A474-F98603C40681", L"C57E8A75-4FC6-48A5-BE73-9CD315C7D682", S_OK},
    {L"TolvCommentLine", L"DD0B2199-F2FD-41EB-B744-B06B100B9A43", L"4955C411-0656-46EC-9E33-613F41B092F7", S_OK},
    {L"TolvCommentNote", L"CC3BE603-926A-40AE-9570-4258474F0364", L"0BC68C86-1F2A-48BD-B924-68706BB43089", S_OK},
    {L"TolvCommentOval", L"F9748CB6-1CCB-4557-905E-8D42C83AAEB6", L"086FCD8D-3E53-4BEF-A44C-671039EA713E", S_OK},
    {L"TolvCommentPolygon", L"F5756047-E218-465A-AC4C-FD04238C4896", L"B4406326-112F-4A17-8A8B-E94A0EA9CE7B", S_OK},
    {L"TolvCommentPolyline", L"2B93DB32-8D98-4438-93B5-5C2CC3441999", L"C3F5D1E2-1DB2-41BA-9DA6-10B254C7D488", S_OK},
    {L"TolvCommentPopup", L"7C90F737-950A-49EB-B6C1-EE1744C75E97", L"E07A6D8C-A813-4DF2-B241-573E40A1F868",
     DISP_E_UNKNOWNNAME},
    {L"TolvCommentSquare", L"BB9F1D04-94AB-40B7-ABAE-33D2637F6340", L"8228F729-8501-4982-982C-184858A11D2D", S_OK},
    {L"TolvCommentStamp", L"868D9612-74A1-405B-9758-369138103193", L"56C8C9E5-446B-4C69-9B1C-06A951A343B0",
     E_ACCESSDENIED},
    {L"TolvCommentTextBox", L"74562BED-63D6-4234-A386-937DB6FA38AE", L"5627D92D-E415-472B-A132-96AE6BAC73EE",
     E_ACCESSDENIED},
    {L"TolvCommentTextEdit", L"FC072C1A-25CB-49E7-8F79-F2A8B8C3289D", L"7ACD8CEB-F7F6-4758-830E-02A33B5C70B2", S_OK},
};

/// Gets or puts a property by name, as a client in a German locale would.
HRESULT invoke(IDispatch& object, const wchar_t* name, WORD kind, VARIANT& value)
{
    constexpr LCID kGerman = 0x407;
    DISPID id = 0;
    RETURN_IF_FAILED(object.GetIDsOfNames(IID_NULL, const_cast<wchar_t**>(&name), 1, kGerman, &id));
    // Invoke requires the new value of a property put to be passed as an argument named
    // DISPID_PROPERTYPUT. A get has no arguments at all.
    DISPID putId = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS arguments = isPut ? DISPPARAMS{&value, &putId, 1, 1} : DISPPARAMS{};
    EXCEPINFO exception{};
    // For a put, value is the argument and there is no result; for a get, value receives the
    // result.
    const HRESULT result =
        object.Invoke(id, IID_NULL, kGerman, kind, &arguments, isPut ? nullptr : &value, &exception, nullptr);
    // Invoke reports a failing property as DISP_E_EXCEPTION and puts the real code into the
    // exception. Unwrapping it lets tests expect the same code here as from the dual interface.
    return result == DISP_E_EXCEPTION ? exception.scode : result;
}

class AutomationTest : public ComTest {
protected:
    /// Found the way the host finds it.
    template <typename Interface = IVexaComment>
    static ComPtr<Interface> automationOf(AcDbObjectId id)
    {
        ComPtr<IDispatch> object;
        throwIfFailed(getAutomationObject(id, object.put()), L"automation");
        return object.as<Interface>();
    }

    // Returns the printed lines as UTF-8. onPrint runs after each line is stored and while the
    // script is still going, so a test can change the drawing between two statements.
    Strings run(
        const std::wstring& source, const std::function<void()>& onPrint = [] {})
    {
        Strings lines;
        runScript(database(), source, [&](std::wstring_view line) {
            lines.push_back(toUtf8(line));
            onPrint();
        });
        return lines;
    }
};

class EveryKindTest : public AutomationTest, public testing::WithParamInterface<Kind> {
protected:
    const CLSID classId = guid(GetParam().classId);
    const IID interfaceId = guid(GetParam().interfaceId);
    // Only the popup's row has this code, because a popup lacks the property altogether. The stamp
    // and the text box have it but deny access.
    const bool isPopup = GetParam().cloudIntensity == DISP_E_UNKNOWNNAME;
};

INSTANTIATE_TEST_SUITE_P(, EveryKindTest, testing::ValuesIn(kKinds),
                         [](const auto& test) { return toUtf8(test.param.entityClass); });

} // namespace

TEST_P(EveryKindTest, CreatesItsEntityAndReadsAndSetsItBothWays)
{
    const auto base = create<IAcadBaseObject>(classId);
    AcDbObjectId id;
    ASSERT_EQ(base->SetObjectId(id, database().modelSpaceId(), nullptr), S_OK);
    // An object that already has its entity refuses a second one, and the next check shows that
    // nothing more was added to model space.
    EXPECT_EQ(base->SetObjectId(id, database().modelSpaceId(), nullptr), E_FAIL);
    EXPECT_EQ(modelSpaceEntities(database()), AcDbObjectIdArray{id});

    CLSID reported{};
    read<TolvComment>(id)->getClassID(&reported);
    EXPECT_EQ(reported, classId);
    EXPECT_STREQ(read<TolvComment>(id)->isA()->name(), GetParam().entityClass);
    EXPECT_STREQ(read<AcDbLayerTableRecord>(read<TolvComment>(id)->layerId())->name(), L"0");
    // A popup without a comment denies access to its author and subject, so it needs one before
    // they are set below. This comes after the check of model space because the note is one more
    // entity.
    if (isPopup)
        write<TolvComment>(id)->associateWith(addClosed<TolvCommentNote>(), false);

    ComPtr<IVexaComment> dual;
    // The kind's own interface is held as an IVexaComment, which relies on each of these
    // interfaces extending that one.
    ASSERT_EQ(base->QueryInterface(interfaceId, dual.putVoid()), S_OK);
    const auto dispatch = automationOf<IDispatch>(id);

    // The subject goes in by name and comes out through the dual interface; the author takes the
    // opposite way. The lower case name shows that lookup ignores case.
    Variant value(L"Door");
    EXPECT_EQ(invoke(*dispatch, L"subject", DISPATCH_PROPERTYPUT, value), S_OK);
    EXPECT_EQ(textFrom(dual, &IVexaComment::get_Subject), "Door");
    EXPECT_EQ(dual->put_Author(Bstr(L"Kim").get()), S_OK);
    Variant author;
    ASSERT_EQ(invoke(*dispatch, L"Author", DISPATCH_PROPERTYGET, author), S_OK);
    EXPECT_STREQ(author.bstrVal, L"Kim");

    // Passed as a string, so that Invoke has to convert it to a number.
    Variant intensity(L"2");
    EXPECT_EQ(invoke(*dispatch, L"CloudIntensity", DISPATCH_PROPERTYPUT, intensity), GetParam().cloudIntensity);
    if (!isPopup) {
        // The -1 shows whether the getter wrote anything: a getter that denies access must leave
        // it alone.
        double stored = -1.0;
        // A cast, because QueryInterface does not answer for IVexaCommentMarkup, as the next test
        // checks.
        EXPECT_EQ(static_cast<IVexaCommentMarkup&>(*dual).get_CloudIntensity(&stored), GetParam().cloudIntensity);
        EXPECT_EQ(stored, GetParam().cloudIntensity == S_OK ? 2.0 : -1.0);
    }
}

TEST_P(EveryKindTest, HasOneIdentityAndExactlyItsInterfaces)
{
    const auto identity = create<IUnknown>(classId);
    for (const IID& iid :
         {interfaceId, __uuidof(IVexaComment), __uuidof(IDispatch), __uuidof(IAcadBaseObject), __uuidof(IAcadObject),
          __uuidof(IAcadEntity), __uuidof(IRetrieveApplication), __uuidof(IConnectionPointContainer),
          __uuidof(IOPMPropertyExtension), __uuidof(ICategorizeProperties), __uuidof(IPerPropertyBrowsing),
          __uuidof(IOPMPropertyExpander)}) {
        ComPtr<IUnknown> found;
        EXPECT_EQ(identity->QueryInterface(iid, found.putVoid()), S_OK);
        // COM compares objects by their IUnknown pointer, so asking for it through any interface
        // has to give the same one.
        EXPECT_EQ(found.as<IUnknown>().get(), identity.get());
    }
    EXPECT_FALSE(identity.as<IVexaCommentMarkup>());
    EXPECT_FALSE(identity.as<IAcadBaseObject2>());
    // An interface of one kind must not be answered by the others: only ink may give the ink
    // interface.
    EXPECT_EQ(static_cast<bool>(identity.as<IVexaCommentInk>()), interfaceId == IID_IVexaCommentInk);

    EXPECT_EQ(textFrom(identity.as<IOPMPropertyExtension>(), &IOPMPropertyExtension::GetDisplayName, 7),
              isPopup ? "error 1" : "Cloud Intensity");
}

TEST_P(EveryKindTest, AFailedCreationExplainsItselfAndLeavesNothing)
{
    const auto base = create<IAcadBaseObject>(classId);
    // Counted before the first attempt and compared after the last, so an object left behind by
    // any of the failures would show.
    const std::size_t objects = database().objectIds().size();
    const auto expectFailure = [&](AcDbObjectId owner) {
        AcDbObjectId id;
        EXPECT_EQ(base->SetObjectId(id, owner, nullptr), E_FAIL);
        EXPECT_TRUE(id.isNull());

        ComPtr<IErrorInfo> error;
        GUID source{};
        // GetErrorInfo also clears the thread's error, so each failure has to leave its own
        // description and cannot pass on that of the one before.
        ASSERT_EQ(GetErrorInfo(0, error.put()), S_OK);
        error->GetGUID(&source);
        EXPECT_EQ(source, interfaceId);
        EXPECT_EQ(textFrom(error, &IErrorInfo::GetDescription), "Failed to create comment");
    };

    // A null owner, then an owner that is a table of layers and cannot take an entity.
    expectFailure({});
    expectFailure(database().layerTableId());
    {
        // The block ends the shortage before the next case, which must fail for its own reason.
        const auto exhausted = exhaustHostHeap();
        expectFailure(database().modelSpaceId());
    }
    // With the seed at the largest 64-bit value, there is no room left to count on to a handle for
    // a new object.
    database().setHandseed(UINT64_MAX);
    expectFailure(database().modelSpaceId());
    EXPECT_EQ(database().objectIds().size(), objects);
}

TEST_F(AutomationTest, ValuesAreConvertedForClients)
{
    const AcDbObjectId id = addClosed<TolvCommentOval>();
    const auto oval = automationOf<IVexaCommentOval>(id);
    // An author that was never set reads as "(null)", while missing content reads as empty. Once
    // an empty or null author has been put, it reads as empty too.
    EXPECT_EQ(textFrom(oval, &IVexaComment::get_Author), "(null)");
    EXPECT_EQ(textFrom(oval, &IVexaComment::get_Content), "");
    EXPECT_EQ(oval->get_Author(nullptr), E_POINTER);

    write<TolvComment>(id)->setText(L"one\r\ntwo\r");
    write<TolvComment>(id)->setDate(makeDate(2024, 7, 4, 9, 5, 3));
    // Each carriage return becomes a space and the line feed stays, so "one\r\ntwo\r" reads as
    // "one \ntwo ".
    EXPECT_EQ(textFrom(oval, &IVexaComment::get_Content), "one \ntwo ");
    // Month, day, year, and below it hours, minutes, seconds, with no leading zeros.
    EXPECT_EQ(textFrom(oval, &IVexaComment::get_Date), "7/4/2024");
    EXPECT_EQ(textFrom(oval, &IVexaComment::get_Time), "9:5:3");

    EXPECT_EQ(oval->put_Author(Bstr(L"").get()), S_OK);
    EXPECT_EQ(oval->put_Author(nullptr), S_OK);
    EXPECT_EQ(textFrom(oval, &IVexaComment::get_Author), "");
    EXPECT_EQ(oval->put_CloudIntensity(2.5), E_FAIL);

    const auto exhausted = exhaustHostHeap();
    // The shortage has to come back as a result code, since an exception must not cross a COM
    // call.
    EXPECT_EQ(oval->put_Subject(Bstr(L"no room").get()), E_OUTOFMEMORY);
}

TEST_F(AutomationTest, OnlySettersLockTheDocument)
{
    const AcDbObjectId id = addClosed<TolvCommentOval>();
    const auto oval = automationOf<IVexaCommentOval>(id);
    // Held by reference, because the list is filled by the calls below: one entry for each of the
    // three, and false for the getter between the two setters.
    const std::vector<bool>& locked = watchLock(id);
    oval->put_Subject(Bstr(L"Door").get());
    textFrom(oval, &IVexaComment::get_Subject);
    oval->put_CloudIntensity(1.0);
    EXPECT_EQ(locked, (std::vector{true, false, true}));
}

TEST_F(AutomationTest, APopupWithoutACommentReadsAsEmptyButLosesNoText)
{
    const auto popup = automationOf(addClosed<TolvCommentPopup>());
    EXPECT_EQ(textFrom(popup, &IVexaComment::get_Author), "(null)");
    EXPECT_EQ(textFrom(popup, &IVexaComment::get_Date), "0/0/0");
    EXPECT_EQ(popup->put_Author(Bstr(L"Kim").get()), E_ACCESSDENIED);
    EXPECT_EQ(popup->put_Subject(Bstr(L"Door").get()), E_ACCESSDENIED);
    // With no comment to hold it, a real text is refused, so the client learns that it was not
    // kept. A null text has nothing to lose and succeeds.
    EXPECT_EQ(popup->put_Subject(nullptr), S_OK);
}

TEST_F(AutomationTest, ThePropertyMapGivesNamesAndCategories)
{
    const auto categories = create<ICategorizeProperties>(CLSID_VexaCommentStamp);
    // Row n describes the property with id n. Id 6 has no property, hence no name, but it still
    // gets a category.
    const std::pair<const char*, PROPCAT> rows[] = {{"Author", 1}, {"Subject", 1}, {"Content", -7},        {"Date", 1},
                                                    {"Time", 1},   {"error 1", 2}, {"Cloud Intensity", -5}};
    for (DISPID id = 1; const auto& [name, expected] : rows) {
        PROPCAT category = 0;
        categories->MapPropertyToCategory(id, &category);
        EXPECT_EQ(category, expected);
        // The id moves on only in this last use, so both lookups of a row ask for the same
        // property.
        EXPECT_EQ(textFrom(categories.as<IOPMPropertyExtension>(), &IOPMPropertyExtension::GetDisplayName, id++), name);
    }
    // The positive categories are the object's own and need names from it. The negative ones are
    // predefined by ICategorizeProperties, so no name is given for -5.
    EXPECT_EQ(textFrom(categories, &ICategorizeProperties::GetCategoryName, 1, 0), "Creation Detail");
    EXPECT_EQ(textFrom(categories, &ICategorizeProperties::GetCategoryName, 2, 0), "Status");
    EXPECT_EQ(textFrom(categories, &ICategorizeProperties::GetCategoryName, -5, 0), "error 1");
    EXPECT_EQ(categories->GetCategoryName(1, 0, nullptr), E_POINTER);
}

TEST_F(AutomationTest, AnAggregatedObjectBelongsToItsOuterObject)
{
    Counted<IUnknown> outer;
    const auto factory = factoryOf(CLSID_VexaCommentInk);
    ComPtr<IUnknown> inner;
    // COM lets an outer object ask only for IUnknown at creation, because that is the one
    // interface through which it can control the inner object's lifetime.
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IDispatch, inner.putVoid()), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, inner.putVoid()), S_OK);
    // The inner object must not count a reference to its outer object, or the two would keep each
    // other alive.
    EXPECT_EQ(outer.references, 1u);

    const auto ink = inner.as<IVexaCommentInk>();
    // Any interface but the inner IUnknown counts on the outer object and gives the outer
    // identity. The inner IUnknown keeps its own.
    EXPECT_EQ(outer.references, 2u);
    EXPECT_EQ(ink.as<IUnknown>().get(), &outer);
    EXPECT_EQ(inner.as<IUnknown>().get(), inner.get());
}

TEST_F(AutomationTest, BothConnectionPointsHoldSinksButNoSetterCallsThem)
{
    struct Sink : Counted<IPropertyNotifySink> {
        // Passed on to the other method, so that a call of either one fails the test.
        STDMETHODIMP OnChanged(DISPID) override { return OnRequestEdit(0); }
        STDMETHODIMP OnRequestEdit(DISPID) override
        {
            ADD_FAILURE() << "the sink was called";
            return S_OK;
        }
    } sink;

    const auto note = automationOf(addClosed<TolvCommentNote>());
    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPoint> point;
    DWORD cookie = 0;
    ASSERT_EQ(note.as<IConnectionPointContainer>()->EnumConnectionPoints(points.put()), S_OK);
    // The order matters twice: it is the order of enumeration, and the property sink comes last,
    // so cookie ends up with the connection that was made.
    for (const IID& expected : {__uuidof(IAcadObjectEvents), IID_IPropertyNotifySink}) {
        IID iid{};
        ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);
        point->GetConnectionInterface(&iid);
        EXPECT_EQ(iid, expected);
        // The sink implements only IPropertyNotifySink, so the point for the object's events has
        // to refuse it.
        EXPECT_EQ(point->Advise(&sink, &cookie), iid == IID_IPropertyNotifySink ? S_OK : CONNECT_E_CANNOTCONNECT);
    }
    // Nothing is left to skip, so there are exactly two points.
    EXPECT_EQ(points->Skip(1), S_FALSE);

    note->put_Author(Bstr(L"Kim").get());
    // One reference is the test's own and the other is held by the connection point, which gives
    // it back in Unadvise. A cookie works only once.
    EXPECT_EQ(sink.references, 2u);
    ASSERT_EQ(note.as<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink, point.put()), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(sink.references, 1u);
}

// The connection has to be gone from the point's list before the sink is released. Otherwise the
// nested Unadvise would find the same cookie again and release the sink twice.
TEST_F(AutomationTest, ASinkMayUnadviseAgainWhileItIsReleased)
{
    struct Sink : Counted<IPropertyNotifySink> {
        STDMETHODIMP OnChanged(DISPID) override { return S_OK; }
        STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }
        STDMETHODIMP_(ULONG) Release() override
        {
            // The count falls from 2 to 1 when the point lets go of the sink, which is while the
            // outer Unadvise is still running.
            if (--references == 1) {
                EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
            }
            return references;
        }

        ComPtr<IConnectionPoint> point;
        DWORD cookie = 0;
    } sink;

    const auto note = create<IConnectionPointContainer>(CLSID_VexaCommentNote);
    ASSERT_EQ(note->FindConnectionPoint(IID_IPropertyNotifySink, sink.point.put()), S_OK);
    ASSERT_EQ(sink.point->Advise(&sink, &sink.cookie), S_OK);
    EXPECT_EQ(sink.point->Unadvise(sink.cookie), S_OK);
    EXPECT_EQ(sink.references, 1u);
}

TEST_F(AutomationTest, NamesAreNotLookedUpThroughNullPointers)
{
    const auto note = create<IDispatch>(CLSID_VexaCommentNote);
    wchar_t author[] = L"Author";
    wchar_t* name = author;
    DISPID id = 0;
    EXPECT_EQ(note->GetIDsOfNames(IID_NULL, nullptr, 1, 0, &id), E_POINTER);
    EXPECT_EQ(note->GetIDsOfNames(IID_NULL, &name, 1, 0, nullptr), E_POINTER);
}

// Clients built against the type library call members by their place and id, so moving or
// renumbering one would break them.
TEST_F(AutomationTest, TheTypeLibraryKeepsItsMembersInPlace)
{
    ComPtr<ITypeLib> library;
    ComPtr<ITypeInfo> comment;
    ASSERT_EQ(LoadRegTypeLib(LIBID_TOLVNIVRICDBXLib, 1, 0, 0x409, library.put()), S_OK);
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IVexaComment, comment.put()), S_OK);

    Strings members;
    // The number of names gathered so far is also the index of the next member. The loop ends when
    // there is no member at that index.
    for (FUNCDESC* member = nullptr; comment->GetFuncDesc(members.size(), &member) == S_OK;) {
        Bstr name;
        comment->GetDocumentation(member->memid, name.put(), nullptr, nullptr, nullptr);
        members.push_back(std::to_string(member->memid) + (member->invkind == INVOKE_PROPERTYPUT ? " put " : " get ") +
                          toUtf8(name.view()));
        comment->ReleaseFuncDesc(member);
    }
    // Content, date and time have no put, which makes them read-only to clients.
    const Strings own = {"1 get Author",  "1 put Author", "2 get Subject", "2 put Subject",
                         "3 get Content", "4 get Date",   "5 get Time"};
    // Has to stop the test here, since the next line steps back that many places from the end.
    ASSERT_GE(members.size(), own.size());
    EXPECT_EQ(Strings(members.end() - std::ssize(own), members.end()), own) << "after the inherited ones";
}

TEST_F(AutomationTest, TheCoclassesNameTheirInterfacesByTheirRealIds)
{
    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(LIBID_TOLVNIVRICDBXLib, 1, 0, 0x409, library.put()), S_OK);
    // The number picks one of the interfaces that a coclass lists: for the ink, 0 is its own
    // interface and 1 its events.
    const std::tuple<CLSID, UINT, IID> cases[] = {
        {CLSID_VexaCommentInk, 0, IID_IVexaCommentInk},
        {CLSID_VexaCommentInk, 1, IID_IAcadObjectEvents},
        {CLSID_ReviewState, 0, IID_IUnknown},
        {CLSID_PopupConnectorStyle, 0, IID_IUnknown},
    };
    for (const auto& [classId, index, expected] : cases) {
        ComPtr<ITypeInfo> coclass;
        ComPtr<ITypeInfo> implemented;
        HREFTYPE reference = 0;
        TYPEATTR* attributes = nullptr;
        ASSERT_EQ(library->GetTypeInfoOfGuid(classId, coclass.put()), S_OK);
        // An index leads to an interface in two steps: first to a reference, then to the type
        // information behind it.
        ASSERT_EQ(coclass->GetRefTypeOfImplType(index, &reference), S_OK);
        ASSERT_EQ(coclass->GetRefTypeInfo(reference, implemented.put()), S_OK);
        ASSERT_EQ(implemented->GetTypeAttr(&attributes), S_OK);
        EXPECT_EQ(attributes->guid, expected);
        // The attributes go back to the type information that gave them. The comparison above does
        // not stop the test, so this runs even if it fails.
        implemented->ReleaseTypeAttr(attributes);
    }
}

TEST_F(AutomationTest, AScriptReadsAndSetsPropertiesByName)
{
    const AcDbObjectId id = addClosed<TolvCommentOval>();
    write<TolvComment>(id)->setText(L"Too narrow");
    write<TolvComment>(id)->setDate(makeDate(2024, 7, 4, 9, 5, 3));
    // The script asks for "review" and reads back "Review": layers are found without regard to
    // case, and the layer's own spelling is returned.
    addLayer(L"Review");

    // The author's "ë" has to survive the way into the script, through the property and out again.
    // Add makes the second entity, so Count gives 2.
    EXPECT_EQ(run(LR"(
        Set oval = Drawing.Item(0)
        oval.Author = "Zoë"
        oval.Subject = oval.Author & "!"
        oval.CloudIntensity = 1.5
        oval.Layer = "review"
        Drawing.Print oval.Subject & "|" & oval.Content & "|" & oval.Date & " " & oval.Time & "|" & oval.Layer
        Drawing.Print Drawing.Add("TolvCommentStamp").ObjectName & " " & Drawing.Count & " " & oval.Handle
        )"),
              (Strings{"Zoë!|Too narrow|7/4/2024 9:5:3|Review", "TolvCommentStamp 2 B"}));
    EXPECT_EQ(read<TolvCommentOval>(id)->cloudIntensity(), 1.5);
}

TEST_F(AutomationTest, AScriptSeesErrors)
{
    const AcDbObjectId id = addClosed<TolvCommentOval>();
    // The second line holds the bad assignment, and the message has to point there.
    EXPECT_THAT(failureOf([&] { run(L"x = 1\nDrawing.Item(0).CloudIntensity = 2.5"); }),
                testing::StartsWith("line 2: "));

    int prints = 0;
    const auto eraseAtSecondPrint = [&] {
        // The second print is the last moment at which the oval is needed. Erasing it then makes
        // the script's next read of Author fail, although the script still holds the object.
        if (++prints == 2)
            write<TolvComment>(id)->erase();
    };
    // Err keeps the last error under Resume Next, so it is cleared before each step. 80004005 is
    // E_FAIL, and the 0 after it shows that the refused intensity was not stored.
    EXPECT_EQ(run(LR"(
        Set oval = Drawing.Item(0)
        On Error Resume Next
        oval.CloudIntensity = 2.5
        Drawing.Print Hex(Err.Number) & " " & oval.CloudIntensity
        Err.Clear
        oval.Content = "read-only"
        Drawing.Print CStr(Err.Number <> 0) & " [" & oval.Content & "]"
        Err.Clear
        author = oval.Author
        Drawing.Print Err.Number
        )",
                  eraseAtSecondPrint),
              (Strings{"80004005 0", "True []", "70"})); // 70 is VBScript's "permission denied".
}
