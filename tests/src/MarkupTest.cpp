/*
 * Checks the comments that are built on a list of polylines. Strokes, vertices, rectangle corners
 * and word boxes are different views of that one list, so the tests often change it through one
 * interface and read it back through another. Pictures are compared as strings, or as recorded
 * primitives where counts and distances matter. The two typed suites run the same expectations on
 * pairs of classes that share their behaviour. Bad indexes, negative counts and incomplete
 * polylines are tried along with ordinary input.
 */
#include "EntityTest.h"

using namespace Acad;
using namespace Adesk;
using MarkupTest = EntityTest;

namespace {

// A word box 4 wide and 1 high, its corners counter-clockwise from the lower left.
const AcGePoint3dArray kWord = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}};

// Counts the bumps of a cloud outline. Each bump is recorded as two arcs, hence the division; a
// result of 0 means a plain outline.
std::size_t bumpsOf(AcDbEntity& entity)
{
    return std::ranges::count(record(entity), Primitive::Kind::arc, &Primitive::kind) / 2;
}

// Gives "none" for an index that is refused, which keeps it apart from a polyline that exists but
// has no points.
std::string polylineOf(TolvCommentMarkup& markup, int index = 0)
{
    AcGePoint3dArray points;
    return markup.getPolylineAt(index, points) == eOk ? describe(points) : "none";
}

template <typename T>
class VertexTest : public EntityTest {};
using VertexClasses = testing::Types<TolvCommentPolygon, TolvCommentPolyline>;
TYPED_TEST_SUITE(VertexTest, VertexClasses);

template <typename T>
class RectangleTest : public EntityTest {};
using RectangleClasses = testing::Types<TolvCommentOval, TolvCommentSquare>;
TYPED_TEST_SUITE(RectangleTest, RectangleClasses);

} // namespace

TEST_F(MarkupTest, PolylinesAreAppendedOrReplacedButNeverInserted)
{
    TolvCommentInk ink;
    // An index equal to the current count appends, so 0, 1 and 2 build the list in turn. A smaller
    // index replaces, here with an empty polyline that keeps its place and is drawn as a line
    // without points.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ink.addPolylineAt(i, {{1.0 * i, 0, 0}}), eOk);
    EXPECT_EQ(ink.addPolylineAt(1, {}), eOk);
    EXPECT_EQ(drawn(ink), (Strings{"line (0,0)", "line", "line (2,0)"}));

    AcGePoint3dArray points;
    // With three polylines, index 3 would still be accepted for adding, so 4 is the first one
    // outside. For removal 3 is already outside.
    for (const int outside : {-1, 4}) {
        EXPECT_EQ(ink.addPolylineAt(outside, points), eInvalidIndex);
        EXPECT_EQ(ink.getPolylineAt(outside, points), eInvalidIndex);
    }
    EXPECT_EQ(ink.removePolylineAt(3), eInvalidIndex);
    EXPECT_EQ(ink.removePolylineAt(1), eOk);
    EXPECT_EQ(polylineOf(ink, 1), "(2,0)");

    // With true the polylines are kept and the number is only an upper limit: 10 leaves the two
    // alone, 1 cuts the second. With false they go, whatever the number.
    ink.reset(true, 10);
    EXPECT_EQ(ink.numPolylines(), 2u);
    ink.reset(true, 1);
    EXPECT_EQ(drawn(ink), Strings{"line (0,0)"});
    ink.reset(false, 10);
    EXPECT_EQ(ink.numPolylines(), 0u);
}

TEST_F(MarkupTest, CloudIntensityIsRefusedOutsideItsRangeBeforeTheWriteCheck)
{
    const AcDbObjectId id = addClosed<TolvCommentOval>();
    // The pointer is a temporary and closes the object at the end of the statement, so that the
    // next one can open it for reading.
    EXPECT_EQ(write<TolvCommentOval>(id)->setCloudIntensity(2.0), eOk);
    const auto oval = read<TolvCommentOval>(id);
    // The object is open for reading only, yet the answer is eInvalidInput: the range is checked
    // first. NaN compares false with both bounds, so the check must be one that NaN fails.
    for (const double refused : {2.5, -0.1, double{NAN}})
        EXPECT_EQ(oval->setCloudIntensity(refused), eInvalidInput);
    EXPECT_EQ(oval->cloudIntensity(), 2.0);
}

TEST_F(MarkupTest, ExtentsNeedAPolylineButNoPoints)
{
    TolvCommentInk ink;
    AcDbExtents extents;
    EXPECT_EQ(ink.getGeomExtents(extents), 30);
    // One empty stroke is enough for eOk, although the extents stay empty.
    ink.setNumStroke(1);
    EXPECT_EQ(ink.getGeomExtents(extents), eOk);
    EXPECT_TRUE(extents.isEmpty());
    ink.addStroke({{1, 5, 0}, {3, -2, 1}});
    EXPECT_EQ(extentsOf(ink), "(1,-2) (3,5,1)");
}

TEST_F(MarkupTest, TransformationTakesTheFrameAlongWithoutNormalising)
{
    TolvCommentInk ink;
    ink.addStroke({{1, 1, 0}});
    ink.setLocation({0, 1, 0});
    // The matrix sends X to (0,2,0), Y to (0,0,2) and Z to (2,0,0), from the origin (10,0,0). The
    // point (1,1,0) lands on (10,2,2). Flow direction and normal keep the length 2, which carries
    // the scale of the frame.
    ink.transformBy(AcGeMatrix3d().setCoordSystem({10, 0, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 0}));
    EXPECT_EQ(polylineOf(ink), "(10,2,2)");
    EXPECT_EQ(describe(ink.location()), "(10,0,2)");
    EXPECT_EQ(describe(ink.flowDirection()), "(0,2)");
    EXPECT_EQ(describe(ink.normal()), "(2,0)");
}

TEST_F(MarkupTest, InkKeepsItsStrokesInOrder)
{
    // Starts with three empty strokes, so addStroke makes the fourth instead of filling the first.
    TolvCommentInk ink(3);
    ink.addStroke(kWord);
    EXPECT_EQ(ink.numStroke(), 4u);
    EXPECT_EQ(ink.setStroke(0, kWord), eOk);
    ink.setNumStroke(1);

    AcGePoint3dArray stroke;
    EXPECT_EQ(ink.getStroke(1, stroke), eInvalidIndex);
    EXPECT_EQ(ink.setStroke(-1, stroke), eInvalidIndex);
    EXPECT_EQ(ink.getStroke(0, stroke), eOk);
    EXPECT_EQ(stroke, kWord);
    // A negative number counts as zero.
    ink.setNumStroke(-1);
    EXPECT_EQ(ink.numStroke(), 0u);
}

TYPED_TEST(VertexTest, VerticesAreTheFirstPolylineWhichIsRestoredIfMissing)
{
    TypeParam shape;
    EXPECT_EQ(shape.numPolylines(), 1u);
    // Removes even the polyline a new shape starts with. Reading and refused writes must cope with
    // that and not bring it back; addVertex does.
    shape.reset(false, 0);
    EXPECT_EQ(shape.numVertex(), 0u);
    EXPECT_EQ(shape.setVertex(0, {}), eInvalidIndex);
    EXPECT_EQ(shape.numPolylines(), 0u) << "a refusal changes nothing";

    shape.addVertex({1, 2, 0});
    shape.addPolylineAt(1, kWord);
    // Growing from one vertex to three fills up with the origin, which stays visible as the middle
    // point below.
    shape.setNumVertex(3);
    EXPECT_EQ(shape.setVertex(2, {5, 5, 0}), eOk);
    EXPECT_EQ(polylineOf(shape), "(1,2) (0,0) (5,5)");
    // The polyline class also draws the second polyline added above, while the polygon draws only
    // the first.
    EXPECT_EQ(drawn(shape).size(), (std::is_same_v<TypeParam, TolvCommentPolyline> ? 2u : 1u));

    AcGePoint3d vertex;
    EXPECT_EQ(shape.getVertex(0, vertex), eOk);
    EXPECT_EQ(shape.getVertex(3, vertex), eInvalidIndex);
    EXPECT_EQ(shape.setVertex(-1, vertex), eInvalidIndex);
    // The refused read of index 3 has left the vertex from index 0 untouched.
    EXPECT_EQ(describe(vertex), "(1,2)");
    shape.setNumVertex(-1);
    EXPECT_EQ(shape.numVertex(), 0u);
}

TEST_F(MarkupTest, APolygonIsFilledAndOutlinedUntilItHasTwoBumps)
{
    TolvCommentPolygon polygon;
    addVertices(polygon, {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}});
    polygon.setColorIndex(1);
    polygon.setFill(true);
    polygon.setFillColor(AcCmEntityColor::fromIndex(3));
    // The expected counts fit two bumps per edge times the intensity, rounded down. For three
    // edges, 6 * 0.3 = 1.8 stays below two bumps and leaves a plain outline, while 6 * 0.34 = 2.04
    // gives two.
    polygon.setCloudIntensity(0.3);
    EXPECT_EQ(drawn(polygon), (Strings{"filled polygon (0,0) (4,0) (0,3) in 3", "polygon (0,0) (4,0) (0,3) in 1"}));

    for (const auto& [intensity, bumps] : {std::pair(0.34, 2u), {1.0, 6u}, {2.0, 12u}}) {
        polygon.setCloudIntensity(intensity);
        EXPECT_EQ(bumpsOf(polygon), bumps);
        EXPECT_EQ(drawn(polygon).size(), 2 * bumps);
    }
}

TEST_F(MarkupTest, APolygonsCloudAlsoRunsAlongItsClosingEdge)
{
    TolvCommentPolygon polygon;
    addVertices(polygon, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    polygon.setCloudIntensity(1.0);

    // The last of eight bumps sits on the middle of that edge with radius 3.
    const AcArray<Primitive> arcs = record(polygon);
    // Eight bumps on an outline of 40 are 5 apart, so the last is 35 along it, halfway down the
    // closing edge. Its two arcs are items 14 and 15.
    ASSERT_EQ(arcs.size(), 16u);
    for (const AcGePoint3d& point : arcs[14].points)
        EXPECT_NEAR(point.distanceTo({0, 5, 0}), 3.0, 0.1);
}

TYPED_TEST(RectangleTest, WidthAndHeightBuildItInEitherOrder)
{
    TypeParam shape;
    EXPECT_EQ(polylineOf(shape), "(0,0) (0,0) (0,0) (0,0)");
    shape.setLocation({1, 1, 0});
    shape.setWidth(3);
    shape.setHeight(2);
    EXPECT_EQ(polylineOf(shape), "(1,1) (4,1) (4,3) (1,3)");

    shape.setLocation({10, 10, 0});
    // Only the second and third corner move. The second is taken from the new location, 10 - 5 =
    // 5, and the third from the fourth corner, 1 - 5 = -4. The width is read back as a distance,
    // without the sign.
    shape.setWidth(-5);
    EXPECT_EQ(polylineOf(shape), "(10,10) (5,10) (-4,3) (1,3)");
    EXPECT_EQ(shape.width(), 5);

    shape.reset(false, 0);
    EXPECT_EQ(shape.height(), 0);
    // Height first, on a shape without points: the corners are built anew from the location, which
    // the reset has kept.
    shape.setHeight(2);
    shape.setWidth(3);
    EXPECT_EQ(polylineOf(shape), "(10,10) (13,10) (13,12) (10,12)");
    EXPECT_EQ(shape.height(), 2);
    EXPECT_EQ(recordAfter<TolvCommentMarkup>(shape), Record{Int16{1}});
}

TYPED_TEST(RectangleTest, WidthAndHeightCountInItsOwnFrame)
{
    TypeParam shape;
    // One unit of this frame is 2 long, so width 3 runs 6 along Y and height 2 runs 4 along -X.
    // The bare cross product of normal and flow direction would be 4 long and take the height to x
    // = -7.
    shape.transformBy(AcGeMatrix3d().setCoordSystem({1, 1, 0}, {0, 2, 0}, {-2, 0, 0}, {0, 0, 2}));
    shape.setWidth(3);
    shape.setHeight(2);
    EXPECT_EQ(polylineOf(shape), "(1,1) (1,7) (-3,7) (-3,1)");
}

TYPED_TEST(RectangleTest, AFiledIntensityIsKeptButDrawnWithinItsRange)
{
    const std::pair<double, std::size_t> cases[] = {{0.24, 0}, {0.25, 2}, {2.0, 16}, {1e18, 16}, {-3.0, 0}, {NAN, 0}};
    for (const auto& [intensity, bumps] : cases) {
        SCOPED_TRACE(intensity);
        TypeParam shape;
        shape.setWidth(10);
        shape.setHeight(6);
        shape.setFill(true);
        ListFiler filer(recordOf(shape));
        // The setter refuses such values, so they are planted in the record. The intensity is the
        // last item but one, since a rectangle class files a single number after it.
        filer.items.end()[-2] = intensity;
        ASSERT_EQ(shape.dwgInFields(&filer), eOk);

        EXPECT_THAT(shape.cloudIntensity(), testing::NanSensitiveDoubleEq(intensity));
        EXPECT_EQ(bumpsOf(shape), bumps);
        EXPECT_EQ(drawn(shape).size(), bumps ? 2 * bumps : 2); // A cloud has neither fill nor outline.
    }
}

TEST_F(MarkupTest, AnOvalIsTheEllipseInsideItsRectangle)
{
    TolvCommentOval oval;
    oval.setLocation({1, 1, 0});
    oval.setWidth(4);
    oval.setHeight(10);
    const AcArray<Primitive> coarse = record(oval, {.deviation = 0.1});
    const AcArray<Primitive> fine = record(oval, {.deviation = 0.001});
    ASSERT_EQ(fine.size(), 1u);
    EXPECT_EQ(fine[0].kind, Primitive::Kind::polygon);
    EXPECT_GT(fine[0].points.size(), coarse[0].points.size());

    AcDbExtents extents;
    for (const AcGePoint3d& point : fine[0].points) {
        // The centre is (3,6) and the half axes are 2 and 5, so a point on the ellipse gives
        // exactly 1.
        EXPECT_NEAR(std::hypot((point.x - 3) / 2, (point.y - 6) / 5), 1.0, 1e-12);
        extents.addPoint(point);
    }
    EXPECT_EQ(describe({extents.minPoint(), extents.maxPoint()}), "(1,1) (5,11)");
}

TEST_F(MarkupTest, ANoteIsABalloonInItsOwnFrame)
{
    // The arguments after the location are height 2 and width 4. The second to fourth points form
    // the tail, which dips to y = -1.
    TolvCommentNote note({0, 0, 0}, 2, 4);
    EXPECT_EQ(drawn(note), Strings{"filled polygon (0,0) (1,0) (0,-1) (2,0) (4,0) (4,2) (0,2)"});
    EXPECT_EQ(recordAfter<TolvCommentMarkup>(note), Record{});

    note.reset(false, 0);
    // The points are worked out in set(), so the direction has to be in place before. With its
    // length of 2 the width 4 becomes 8 along Y, from 1 to 9.
    note.setFlowDirection({0, 2, 0});
    EXPECT_EQ(note.set({1, 1, 0}, 2, 4), eOk);
    EXPECT_EQ(polylineOf(note), "(1,1) (1,3) (3,1) (1,5) (1,9) (-3,9) (-3,1)");
}

TEST_F(MarkupTest, EachTextEditMarkIsDrawnAndReadBack)
{
    const std::string strike = "line (0,0.5) (4,0.5)";
    const std::string caret = "line (5,0) (6,1) (7,0)";
    const struct {
        int type;
        Strings picture;
        int typeReadBack;
    } cases[] = {
        {1, {strike, "line (5,0.5) (7,0.5)"}, 1},
        {2, {strike, caret}, 2},
        {3, {strike, caret}, 3},
        {4, {"polygon (0,0) (4,0) (4,1) (0,1)", "polygon (9,9)", "polygon (5,0) (7,0) (7,1) (5,1)"}, 4},
        {5, {"line (0,0) (4,0)", "line (5,0) (7,0)"}, 5},
        {0, {}, 4},
        {6, {}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TolvCommentTextEdit edit;
        edit.setNumWordCommented(3);
        edit.addPolylineAt(0, kWord);
        // A box of a single point. Only type 4 draws it; the striking, caret and underlining marks
        // pass over it.
        edit.addPolylineAt(1, {{9, 9, 0}});
        edit.setBBoxAtWord(2, {{{5, 0, 0}, {7, 0, 0}, {7, 1, 0}, {5, 1, 0}}});
        edit.setTextEditType(TolvCommentTextEdit::TolvCommentTextEditType{c.type});
        EXPECT_EQ(drawn(edit), c.picture);

        const Record ownPart = recordAfter<TolvCommentMarkup>(edit);
        // The type is filed as it was set, even 0 or 6. Only reading turns such a number into 4.
        EXPECT_EQ(ownPart, (Record{Int16{1}, Int32{c.type}}));
        EXPECT_EQ(readAfter<TolvCommentMarkup>(edit, ownPart), eOk);
        EXPECT_EQ(edit.textEditType(), c.typeReadBack);
    }
}

TEST_F(MarkupTest, WordBoxesAlwaysHaveFourCorners)
{
    TolvCommentTextEdit edit;
    edit.addPolylineAt(0, {{1, 1, 0}, {2, 2, 0}});
    edit.addPolylineAt(1, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    edit.addPolylineAt(2, {});

    AcGeQuad3d box;
    // Filled beforehand to prove that reading a two-point box overwrites the other two corners
    // with the origin. The refused read after it leaves the box alone, and writing it to word 2
    // makes the result visible.
    box.fill({7, 7, 0});
    EXPECT_EQ(edit.getBBoxAtWord(0, box), eOk);
    EXPECT_EQ(edit.getBBoxAtWord(3, box), eInvalidIndex);
    EXPECT_EQ(edit.setBBoxAtWord(-1, box), eInvalidIndex);
    EXPECT_EQ(edit.setBBoxAtWord(2, box), eOk);
    EXPECT_EQ(polylineOf(edit, 2), "(1,1) (2,2) (0,0) (0,0)");

    // Besides dropping the third word this brings the kept ones to four corners: word 0 is padded
    // with the origin and word 1 loses its fifth point.
    edit.setNumWordCommented(2);
    EXPECT_EQ(polylineOf(edit, 0), "(1,1) (2,2) (0,0) (0,0)");
    EXPECT_EQ(polylineOf(edit, 1), "(1,0) (2,0) (3,0) (4,0)");
    edit.setNumWordCommented(-3);
    EXPECT_EQ(edit.numWordCommented(), 0);
}

TEST_F(MarkupTest, EveryMarkupSurvivesMissingAndShortPolylines)
{
    for (const std::unique_ptr<TolvComment>& sample : sampleComments()) {
        TolvCommentMarkup* markup = TolvCommentMarkup::cast(sample.get());
        if (TolvCommentTextEdit* edit = TolvCommentTextEdit::cast(markup))
            edit->setTextEditType(TolvCommentTextEdit::kReplace);
        // Here -1 stands for no polyline at all and 0 for an empty one; 3 is one corner short of a
        // box. Samples that are not markups give a null pointer and skip the loop.
        for (int points = -1; markup && points < 4; ++points) {
            SCOPED_TRACE(toUtf8(sample->isA()->name()) + " with " + std::to_string(points));
            markup->reset(false, 0);
            if (points >= 0)
                markup->addPolylineAt(0, {kWord.begin(), kWord.begin() + points});
            // Odd counts, including -1, are drawn as clouds and even ones plainly.
            markup->setCloudIntensity(points % 2 ? 2.0 : 0.0);

            for (const Primitive& primitive : record(*markup))
                EXPECT_TRUE(std::ranges::all_of(primitive.points, &AcGePoint3d::isFinite));
            EXPECT_EQ(extentsOf(*markup) == "none", points <= 0);
            EXPECT_EQ(markup->transformBy(AcGeMatrix3d::scaling(2)), eOk);
        }
    }
}
