/*
 * Drives the six property classes of the palette through their COM interfaces and checks the
 * effect on comments in a database. The fixture links a note and a popup in both directions, so a
 * value set on one can be looked for on the other. Its get and set create a new property object
 * for each call and pass the comment's id as an integer, so a value that is read back must have
 * been kept by the comment. The tests cover descriptions, locking, conversion of values and
 * refusals.
 */
#include "ComTest.h"
#include "TolvComments.h"
#include "VexalonNivric.h"

namespace {

// What get returns for a variant that is not a VT_I4, so that a wrong type fails the comparison.
constexpr LONG kNoValue = -12345;

// Fills all eight bytes of the value. On little-endian Windows a shorter type reads the low ones,
// so VT_I2 with 5 is a short 5, and a double can be passed as its bit pattern.
VARIANT variant(VARTYPE type, LONGLONG bits)
{
    VARIANT value{};
    value.vt = type;
    value.llVal = bits;
    return value;
}

class PaletteTest : public ComTest {
protected:
    // Each temporary pointer closes its comment at the end of its statement, so neither is still
    // open for write when the other line runs.
    PaletteTest()
    {
        write<TolvComment>(popup)->associateWith(note, true);
        write<TolvComment>(note)->associateWith(popup, true);
    }

    static LONG get(REFCLSID property, AcDbObjectId id)
    {
        Variant value;
        EXPECT_EQ(create<IDynamicProperty>(property)->GetCurrentValueData(id.asInteger(), &value), S_OK);
        return value.vt == VT_I4 ? value.lVal : kNoValue;
    }

    // Leaves the result to the caller, as many tests expect a refusal, whereas get itself expects
    // S_OK.
    static HRESULT set(REFCLSID property, AcDbObjectId id, const VARIANT& value)
    {
        return create<IDynamicProperty>(property)->SetCurrentValueData(id.asInteger(), value);
    }

    static HRESULT set(REFCLSID property, AcDbObjectId id, LONG value)
    {
        return set(property, id, variant(VT_I4, value));
    }

    AcDbObjectId note = addClosed<TolvCommentNote>();
    AcDbObjectId popup = addClosed<TolvCommentPopup>();
};

const CLSID* const kProperties[] = {&CLSID_ReviewState,     &CLSID_MarkedState,          &CLSID_Popup,
                                    &CLSID_PopupBackground, &CLSID_PopupBackgroundStyle, &CLSID_PopupConnectorStyle};

} // namespace

TEST_F(PaletteTest, EachPropertyDescribesItself)
{
    // Values are written as name=number. Where a call fails, the text is "error" with the HRESULT
    // in hexadecimal: 80070057 is E_INVALIDARG, 80004001 is E_NOTIMPL.
    const struct {
        const wchar_t* classId;
        const char *name, *description;
        PROPCAT category;
        const char* categoryName;
        Strings values;
    } properties[] = {
        {L"70A294B3-FE6F-4AF9-9395-CFC58FC07C30",
         "Review State",
         "Review State of Comment",
         0,
         "Status",
         {"None=256", "Accepted=512", "Rejected=1024", "Cancelled=2048", "Completed=4096"}},
        {L"DFAB83E9-EBA6-4425-928B-B15A57F39469",
         "Marked State",
         "Marked state of Comment",
         0,
         "Marked State",
         {"Checked=0", "Unchecked=1"}},
        {L"6813A122-4BBF-4408-8C87-07176246B992",
         "Popup State",
         "Popup state of Comment",
         -6,
         "error 80070057",
         {"Open=0", "Close=1"}},
        {L"E27473C6-A63D-4B85-95FC-C7DE20306C0D",
         "Background Color",
         "Fill color of Popup background",
         -5,
         "(null)",
         {}},
        {L"697DE5F4-0D13-4608-9728-7539F704E51C",
         "Background Style",
         "Popup Background Style",
         -5,
         "(null)",
         {"Opaque=0", "Transparent=1"}},
        {L"1275EE05-F698-4A0D-94F1-6DC83D5C7597",
         "Connector Style",
         "Select how the connector should be shown",
         -5,
         "(null)",
         {"Invisible=0", "Outline Only=1", "Solid=2"}},
    };
    for (const auto& expected : properties) {
        SCOPED_TRACE(expected.name);
        const auto property = create<IDynamicProperty>(guid(expected.classId));
        EXPECT_EQ(textFrom(property, &IDynamicProperty::GetDisplayName), expected.name);
        EXPECT_EQ(textFrom(property, &IDynamicProperty::GetDescription), expected.description);
        EXPECT_EQ(textFrom(property, &IDynamicProperty::GetCurrentValueName),
                  expected.values.empty() ? "ACAD_COLOR" : "error 80004001");

        GUID id{};
        VARTYPE type = VT_EMPTY;
        // No property uses 99, so a category that is not written shows up.
        PROPCAT category = 99;
        const auto categories = property.as<ICategorizeProperties>();
        property->GetGUID(&id);
        property->GetCurrentValueType(&type);
        categories->MapPropertyToCategory(42, &category);
        EXPECT_EQ(id, guid(expected.classId));
        // 29 is VT_USERDEFINED.
        EXPECT_EQ(type, 29);
        EXPECT_EQ(category, expected.category);
        EXPECT_EQ(textFrom(categories, &ICategorizeProperties::GetCategoryName, category, 0), expected.categoryName);

        Strings values;
        // Null for the background color, which has no list of values, so its expected list is
        // empty.
        if (const auto list = property.as<IDynamicEnumProperty>()) {
            LONG count = 0;
            Variant data;
            list->GetNumPropertyValues(&count);
            // Also stops at the first error, so a wrong count shows up as missing values.
            for (LONG index = 0; index < count && list->GetPropValueData(index, &data) == S_OK; ++index)
                values.push_back(textFrom(list, &IDynamicEnumProperty::GetPropValueName, index) + "=" +
                                 std::to_string(data.lVal));
            EXPECT_EQ(list->GetPropValueData(count, &data), E_INVALIDARG);
            EXPECT_EQ(textFrom(list, &IDynamicEnumProperty::GetPropValueName, -1), "error 80070057");
        }
        EXPECT_EQ(values, expected.values);
    }
}

TEST_F(PaletteTest, EachPropertyIsSetUnderTheLockAndRefusesWhatItCannotOpen)
{
    // A reference to a list that keeps growing: its last entry tells whether the lock was held at
    // the latest access. It must be true after a write and false after a read.
    const std::vector<bool>& locked = watchLock(popup);
    const AcDbObjectId erased = addClosed<TolvCommentPopup>();
    write<TolvComment>(erased)->erase();

    for (const CLSID* classId : kProperties) {
        EXPECT_EQ(set(*classId, popup, 1), S_OK);
        EXPECT_TRUE(locked.back());
        EXPECT_EQ(get(*classId, popup), 1);
        EXPECT_FALSE(locked.back());

        const auto property = create<IDynamicProperty>(*classId);
        // Filled in advance to show what a failed read does to it: the popup state empties the
        // variant, and the other properties leave it as it was.
        VARIANT value = variant(VT_I2, 5);
        EXPECT_EQ(set(*classId, erased, 1), E_ACCESSDENIED);
        EXPECT_EQ(property->GetCurrentValueData(erased.asInteger(), &value), E_ACCESSDENIED);
        EXPECT_EQ(value.vt, classId == &CLSID_Popup ? VT_EMPTY : VT_I2);
        EXPECT_EQ(property->GetCurrentValueData(erased.asInteger(), nullptr), E_POINTER);

        Counted<IUnknown> outer;
        // Not null at first, so the check below proves that the refusal clears it.
        void* object = &outer;
        EXPECT_EQ(factoryOf(*classId)->CreateInstance(&outer, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(object, nullptr);
    }
}

TEST_F(PaletteTest, ReviewAndMarkBelongToTheCommentEvenThroughItsPopup)
{
    EXPECT_EQ(get(CLSID_ReviewState, note), 0x100);
    set(CLSID_ReviewState, note, 0x200);
    set(CLSID_ReviewState, popup, 0x200);
    // Both calls wrote the same state, one of them through the popup, and both count as reviews of
    // the note.
    EXPECT_EQ(read<TolvComment>(note)->numReviewed(), 2u);

    // 1 is "Unchecked" and 0 "Checked", the reverse of what checked() returns.
    EXPECT_EQ(get(CLSID_MarkedState, note), 1);
    set(CLSID_MarkedState, popup, 0);
    EXPECT_TRUE(read<TolvComment>(note)->checked());
    EXPECT_EQ(get(CLSID_MarkedState, note), 0);

    write<TolvComment>(note)->erase();
    // The popup itself still exists, but the comment that these two values belong to can no longer
    // be opened.
    EXPECT_EQ(set(CLSID_ReviewState, popup, 0x400), E_ACCESSDENIED);
    EXPECT_EQ(set(CLSID_MarkedState, popup, 0), E_ACCESSDENIED);
}

TEST_F(PaletteTest, PopupStateTakesOnlyThePlainIntegers0And1)
{
    const AcDbObjectId lone = addClosed<TolvCommentInk>();
    const auto isEnabled = [&] {
        // 99 is neither TRUE nor FALSE, so an answer that is not written is noticed.
        BOOL enabled = 99;
        create<IDynamicProperty>(CLSID_Popup)->IsPropertyEnabled(lone.asInteger(), &enabled);
        return enabled;
    };
    // Neither 2 nor a 0 of type VT_I2 is an error, but both are ignored: the state is still 1 and
    // the property disabled. Only the VT_I4 0 further down opens the popup and enables the
    // property.
    EXPECT_EQ(set(CLSID_Popup, lone, 2), S_OK);
    EXPECT_EQ(set(CLSID_Popup, lone, variant(VT_I2, 0)), S_OK);
    EXPECT_EQ(isEnabled(), FALSE);
    EXPECT_EQ(get(CLSID_Popup, lone), 1);
    EXPECT_EQ(set(CLSID_Popup, lone, 0), S_OK);
    EXPECT_EQ(isEnabled(), TRUE);

    set(CLSID_Popup, note, 0);
    EXPECT_EQ(get(CLSID_Popup, popup), 0);
    set(CLSID_Popup, popup, 1);
    EXPECT_EQ(read<TolvComment>(note)->popupState(), TolvComment::kPopupClosed);
}

TEST_F(PaletteTest, AppearanceBelongsToPopupsOnly)
{
    const struct {
        const CLSID& property;
        // Only the low 16 bits of a color survive: 65537 is 0x10001 and reads back as 1. Any style
        // other than 0 counts as transparent, so 5 becomes 1. The connector style keeps 7,
        // although its list ends at 2.
        LONG initial, written, readBack;
    } cases[] = {{CLSID_PopupBackground, 121, 65537, 1},
                 {CLSID_PopupBackgroundStyle, 0, 5, 1},
                 {CLSID_PopupConnectorStyle, 2, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(get(c.property, popup), c.initial);
        EXPECT_EQ(set(c.property, popup, c.written), S_OK);
        EXPECT_EQ(get(c.property, popup), c.readBack);
        EXPECT_EQ(set(c.property, note, c.written), E_ACCESSDENIED);
    }
    EXPECT_FALSE(read<TolvCommentPopup>(popup)->getBackgroundOpaque());
}

TEST_F(PaletteTest, OtherVariantTypesAreConvertedOrRefused)
{
    // The top bit is set, so this would not fit a signed LONG. It must arrive unchanged instead of
    // being refused as an overflow.
    EXPECT_EQ(set(CLSID_ReviewState, note, variant(VT_UI4, 0x80000000)), S_OK);
    EXPECT_EQ(read<TolvComment>(note)->getLastReviewStatus(), 0x80000000u);
    EXPECT_EQ(set(CLSID_ReviewState, note, Variant(L"512")), S_OK);
    // Text is accepted only if it is a number. The refused call leaves the state at 512 and adds
    // no review, so the count stays at 2.
    EXPECT_EQ(set(CLSID_ReviewState, note, Variant(L"Accepted")), E_INVALIDARG);
    EXPECT_EQ(get(CLSID_ReviewState, note), 512);
    EXPECT_EQ(read<TolvComment>(note)->numReviewed(), 2u);

    EXPECT_EQ(set(CLSID_PopupBackground, popup, variant(VT_R8, std::bit_cast<LONGLONG>(3.0))), S_OK);
    EXPECT_EQ(get(CLSID_PopupBackground, popup), 3);
}

TEST_F(PaletteTest, TheSinkIsHeldButNeverCalled)
{
    struct Sink : Counted<IDynamicPropertyNotify> {
        STDMETHODIMP OnChanged(IDynamicProperty*) override
        {
            ADD_FAILURE() << "the sink was called";
            return S_OK;
        }
    } first, second;

    auto property = create<IDynamicProperty>(CLSID_MarkedState);
    EXPECT_EQ(property->Connect(nullptr), E_POINTER);
    property->Connect(&first);
    property->SetCurrentValueData(note.asInteger(), variant(VT_I4, 0));
    property->Connect(&second);
    // A count of 1 is the test's own reference. The second Connect released the first sink and
    // holds the second.
    EXPECT_EQ(std::pair(first.references, second.references), std::pair(1UL, 2UL));
    property->Disconnect();
    property->Connect(&first);
    // Destroying the property without a Disconnect must release the sink as well.
    property = nullptr;
    EXPECT_EQ(std::pair(first.references, second.references), std::pair(1UL, 1UL));
}
