#pragma once

#include "AcDbDatabase.h"
#include "Bytes.h"

#include <filesystem>

/// What a command works on: the drawing, loaded and made the working one. Its file is not locked meanwhile, so that a
/// slow script holds nobody up; a save makes sure instead that it undoes nobody's edit.
class Document {
public:
    explicit Document(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }
    AcDbDatabase& database() const { return *m_database; }

    /// Whether a save would write anything but what was loaded.
    bool differsFromLoaded() const;

    /// Fails if the file no longer holds what was loaded.
    void save() const;

private:
    std::filesystem::path m_path;
    Bytes m_loaded;
    std::unique_ptr<AcDbDatabase> m_database;
    ScopedValue<AcDbDatabase*> m_working = acdbHostApplicationServices()->workOn(m_database.get());
};
