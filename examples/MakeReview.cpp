// Saves the sample review as a drawing.
#include "AutomationHost.h"
#include "DrawingFile.h"
#include "LoadedModule.h"
#include "SampleReview.h"

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("Usage: make_review OUT.drawing\n", stderr);
        return 2;
    }
    try {
        // The module is destroyed before the automation host, in reverse order of creation. The
        // review is a temporary that ends with the saving statement, so it is gone before either.
        const AutomationHost automation;
        const LoadedModule module(hostFolder() / L"VexalonNivric.dbx");
        saveDrawingFile(*makeSampleReview(), argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_review: %s\n", error.what());
        return 1;
    }
}
