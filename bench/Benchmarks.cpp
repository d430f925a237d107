/*
 * Measures how long it takes to save, load and draw reviews of many comments, and to draw cloud
 * outlines. makeReview builds the drawings in memory, and the registrations at the end give their
 * sizes. Saving and loading go through measureAgainstCopy, which relates their time to a plain
 * copy of the same bytes; Cloud16 relates its time to the curve evaluations that the drawing asks
 * for. These benchmarks report their own times, so they are registered with UseManualTime, while
 * Draw and Cloud4000 leave the timing to the library.
 */
#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"
#include "BuiltInModule.h"
#include "DrawRecorder.h"
#include "DrawingFile.h"
#include "RevisionCloud.h"
#include "TolvComments.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numbers>

#include <malloc.h>

namespace {

template <typename T>
std::unique_ptr<T> sized()
{
    auto comment = std::make_unique<T>();
    comment->setWidth(10);
    comment->setHeight(6);
    return comment;
}

template <typename T>
std::unique_ptr<T> withVertices(int count)
{
    auto comment = std::make_unique<T>();
    for (int i = 0; i < count; ++i) {
        // The product is built from the left in floating point, so i / count is never an integer
        // division. Six vertices lie at 0, 60 and so on up to 300 degrees; the first is not
        // repeated at the end.
        const double angle = 2.0 * std::numbers::pi * i / count;
        comment->addVertex({100.0 * std::cos(angle), 60.0 * std::sin(angle), 0.0});
    }
    return comment;
}

/// The eleven kinds in turn. There are no clouds, whose cost would hide everything else; they are measured apart.
std::unique_ptr<TolvComment> makeComment(std::int64_t index)
{
    // A popup comes at index 1, 12, 23 and so on, never at 0, so there is always a comment before
    // it to belong to. A review of 1,000 comments has 91 popups.
    switch (index % 11) {
    case 0: return std::make_unique<TolvCommentNote>(AcGePoint3d{-9, 0, 0}, 2, 3);
    case 1: {
        auto popup = sized<TolvCommentPopup>();
        popup->setTitleHeight(1);
        return popup;
    }
    case 2: {
        auto ink = std::make_unique<TolvCommentInk>();
        ink->addStroke(AcGePoint3dArray(16));
        return ink;
    }
    case 3: {
        auto line = std::make_unique<TolvCommentLine>(AcGe::kOrigin, AcGePoint3d{20, 0, 0});
        line->setCaptionProperty(TolvCommentLine::kInlineCaption);
        return line;
    }
    case 4: {
        auto stamp = std::make_unique<TolvCommentStamp>(AcGe::kOrigin, 10, 2);
        stamp->setFaceText(L"APPROVED");
        return stamp;
    }
    case 5: {
        auto edit = std::make_unique<TolvCommentTextEdit>();
        edit->setNumWordCommented(3);
        return edit;
    }
    case 6: return sized<TolvCommentOval>();
    case 7: return sized<TolvCommentSquare>();
    case 8: return sized<TolvCommentTextBox>();
    case 9: return withVertices<TolvCommentPolygon>(6);
    default: return withVertices<TolvCommentPolyline>(6);
    }
}

void drawAll(AcDbDatabase& database)
{
    const auto working = acdbHostApplicationServices()->workOn(&database);
    DrawRecorder recorder;
    for (const AcDbObjectId id : modelSpaceEntities(database)) {
        recorder.draw(AcDbObjectPointer<AcDbEntity>(id, AcDb::kForRead).get());
        // Handing over the primitives of each entity keeps the compiler from dropping the drawing
        // as unused.
        benchmark::DoNotOptimize(recorder.takePrimitives());
    }
}

/// Each popup belongs to the comment before it. The review has been drawn once, so its owned texts are filled.
std::unique_ptr<AcDbDatabase> makeReview(std::int64_t comments)
{
    // Runs for each review, so several times in one process.
    startBuiltInModule();
    auto database = std::make_unique<AcDbDatabase>();
    const auto working = acdbHostApplicationServices()->workOn(database.get());
    AcDbObjectId id;
    for (std::int64_t i = 0; i < comments; ++i) {
        // Appending overwrites `id`, so the id of the comment before is kept first. In the first
        // round it is null, which does no harm because a note needs no partner.
        const AcDbObjectId previous = id;
        const AcDbObjectPointer comment(makeComment(i));
        AcDbObjectPointer<AcDbBlockTableRecord>(database->modelSpaceId(), AcDb::kForWrite)
            ->appendAcDbEntity(id, comment.get());
        if (comment->isPopup()) {
            // The popup is tied to its comment before the texts are set, since setting a text on a
            // popup fails while it cannot reach a comment. The comment before is closed by now, as
            // its pointer ended with the last round.
            comment->associateWith(previous, true);
            // The popup is still open for write here. The association back is therefore not
            // persistent, as a persistent one would open the popup.
            AcDbObjectPointer<TolvComment>(previous, AcDb::kForWrite)->associateWith(id, false);
        }
        comment->setAuthor(L"Kim Osei");
        comment->setSubject(L"Fire doors");
        comment->setText(L"This opening needs a one-hour fire door.");
    }
    drawAll(*database);
    return database;
}

template <typename Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void reportPerComment(benchmark::State& state)
{
    using benchmark::Counter;
    // The library multiplies the count by the iterations, divides by the time and inverts the
    // result, which leaves seconds per comment. For example, 1,000 comments in 50 iterations that
    // take 0.1 s together give 2 microseconds.
    state.counters["per_comment"] =
        Counter(static_cast<double>(state.range(0)), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

/// Times `work`, but not the destruction of its result, and compares it with a copy of `bytes` into a ready buffer.
template <typename Work>
void measureAgainstCopy(benchmark::State& state, const Bytes& bytes, Work work)
{
    double working = 0.0;
    double copying = 0.0;
    // Has its full size from the start, so the assignments in the loop reuse its memory and time
    // only the copying.
    Bytes copy = bytes;
    for ([[maybe_unused]] auto iteration : state) {
        // Lives outside the timed function, so it is destroyed only at the end of the iteration.
        // The result type must therefore be default constructible and assignable.
        decltype(work()) result{};
        const double seconds = secondsFor([&] { result = work(); });
        state.SetIterationTime(seconds);
        working += seconds;

        // Both sums cover the same iterations, so their ratio needs no further scaling: 6 ms of
        // work against 2 ms of copying gives 3. The copy is not part of the reported time.
        copying += secondsFor([&] { benchmark::DoNotOptimize((copy = bytes).data()); });
    }
    reportPerComment(state);
    state.counters["times_a_copy"] = working / copying;
}

std::size_t heapInUse()
{
    // Large blocks are mapped separately and do not appear in uordblks, so hblkhd has to be added.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Into a ready buffer, which stands for the file that a save streams to.
void Save(benchmark::State& state)
{
    const auto review = makeReview(state.range(0));
    const Bytes bytes = saveDrawing(*review);
    Bytes buffer = bytes;
    measureAgainstCopy(state, bytes, [&] {
        // clear() keeps the capacity, which is already that of a whole drawing, so the inserts
        // below do not allocate.
        buffer.clear();
        saveDrawing(*review, [&](ByteView more) { buffer.insert(buffer.end(), more.begin(), more.end()); });
        return buffer.size();
    });
    state.counters["bytes_a_comment"] = static_cast<double>(bytes.size()) / static_cast<double>(state.range(0));
}

/// Into a buffer that grows from nothing. For a large drawing this mostly measures how fast the system maps pages.
void SaveToNewMemory(benchmark::State& state)
{
    const auto review = makeReview(state.range(0));
    measureAgainstCopy(state, saveDrawing(*review), [&] { return saveDrawing(*review); });
}

void Load(benchmark::State& state)
{
    // The review is destroyed at the end of this statement, so it takes no part in the heap
    // figures below.
    const Bytes bytes = saveDrawing(*makeReview(state.range(0)));
    measureAgainstCopy(state, bytes, [&] { return loadDrawing(bytes); });

    const std::size_t before = heapInUse();
    // Has to stay alive until the heap is read again. With 100,000 comments, a growth of 50 MB
    // would be reported as 500 bytes a comment.
    const auto loaded = loadDrawing(bytes);
    state.counters["bytes_a_comment"] = static_cast<double>(heapInUse() - before) / static_cast<double>(state.range(0));
}

void Draw(benchmark::State& state)
{
    const auto review = makeReview(state.range(0));
    for ([[maybe_unused]] auto iteration : state)
        drawAll(*review);
    reportPerComment(state);
}

/// Notes the parameters at which a curve is evaluated.
template <typename Curve>
struct Watched : Curve {
    explicit Watched(const Curve& curve) : Curve(curve) {}

    AcGePoint3d evalPoint(double parameter) const override
    {
        parameters.push_back(parameter);
        return Curve::evalPoint(parameter);
    }

    // Mutable because evalPoint is const. It grows with every call, so the timed runs use a plain
    // curve instead.
    mutable AcArray<double> parameters;
};

template <typename Curve>
void Cloud16(benchmark::State& state, const Curve& outline)
{
    DrawRecorder recorder;
    Watched<Curve> watched(outline);
    // One untimed run collects the parameters. The copy after it takes the curve as drawCloud
    // leaves it and drops the recording, so replaying the calls costs only the evaluation.
    drawCloud(&recorder, &watched, 16);
    const Curve inPlane = watched;

    double drawing = 0.0;
    double evaluating = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        // drawCloud takes a pointer to a curve it may change, so each run starts from a fresh
        // copy, made before the clock starts.
        Curve curve = outline;
        const double seconds = secondsFor([&] { drawCloud(&recorder, &curve, 16); });
        state.SetIterationTime(seconds);
        drawing += seconds;
        recorder.takePrimitives();

        // Replays the same evaluations without any drawing. A ratio of 1.5 would mean that
        // everything else costs half as much as the evaluations.
        evaluating += secondsFor([&] {
            for (const double parameter : watched.parameters)
                benchmark::DoNotOptimize(inPlane.evalPoint(parameter));
        });
    }
    state.counters["evalPoint_calls"] = static_cast<double>(watched.parameters.size());
    state.counters["times_those_calls"] = drawing / evaluating;
}

void Cloud4000(benchmark::State& state)
{
    const auto polygon = withVertices<TolvCommentPolygon>(1000);
    polygon->setCloudIntensity(2.0);
    for ([[maybe_unused]] auto iteration : state) {
        DrawRecorder recorder;
        recorder.draw(polygon.get());
    }
}

} // namespace

BENCHMARK(Save)->Arg(1'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToNewMemory)->Arg(1'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(1'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// The ellipse has half axes of 5 and 3 around (5, 3), so it fills the same 10 by 6 box as the
// square below.
BENCHMARK_CAPTURE(Cloud16, oval, AcGeEllipArc3d({5, 3, 0}, AcGe::kXAxis, AcGe::kYAxis, 5, 3))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// The first corner is repeated at the end to close the outline.
BENCHMARK_CAPTURE(Cloud16, square, AcGePolyline3d({{0, 0, 0}, {10, 0, 0}, {10, 6, 0}, {0, 6, 0}, {0, 0, 0}}))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Cloud4000)->Unit(benchmark::kMillisecond);
