#include "Document.h"

#include "DrawingFile.h"
#include "Files.h"
#include "ProcessLock.h"

namespace {

/// One lock serves all drawings: a file can go by many names, and nobody holds the lock for long.
constexpr wchar_t kFileLock[] = L"ReferenceHost.DrawingFiles";

/// A file cannot be replaced while it is being read, so readers take their turn too.
Bytes readInTurn(const std::filesystem::path& path)
{
    const ProcessLock lock(kFileLock);
    return readFile(path);
}

} // namespace

Document::Document(std::filesystem::path path)
    : m_path(std::move(path)), m_loaded(readInTurn(m_path)),
      m_database(namingTheFile(m_path, [&] { return loadDrawing(m_loaded); }))
{}

bool Document::differsFromLoaded() const
{
    return namingTheFile(m_path, [&] { return saveDrawing(*m_database); }) != m_loaded;
}

void Document::save() const
{
    const ProcessLock lock(kFileLock);
    if (readFile(m_path) != m_loaded)
        throw fileError(m_path, "has been changed by someone else meanwhile, so nothing was saved; try again");
    saveDrawingFile(*m_database, m_path);
}
