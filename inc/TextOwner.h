// Popups, stamps and text boxes own multiline texts, and keep them on their own layer, linetype, linetype scale and
// lineweight. The three share no base class of their own, so the overrides that do this come from two macros.
#pragma once

#include "AcDbDatabase.h"
#include "AcDbMText.h"
#include "Filing.h"

#include <initializer_list>

/// Applies `change` to the texts in order, and then to their owner. The first text that refuses is reported, and
/// leaves the rest unchanged.
template <typename Change>
Acad::ErrorStatus changeTextsThenOwner(AcDbEntity& owner, std::initializer_list<AcDbMText*> texts,
                                       const ACHAR* sourcePath, int line, Change change)
{
    owner.assertWriteEnabled();

    // The texts are in no database, and would otherwise look names up in whichever drawing is being worked on.
    const auto working = acdbHostApplicationServices()->workOn(orWorkingDatabase(owner.database()));
    for (AcDbMText* text : texts) {
        if (const Acad::ErrorStatus status = change(*text); status != Acad::eOk)
            return reportFailure(sourcePath, line, status);
    }
    return change(owner);
}

/// Makes one of AcDbEntity's own calls on the texts that follow it, and then on this entity.
#define CHANGE_TEXTS_THEN_OWNER(call, ...)                            \
    changeTextsThenOwner(*this, {__VA_ARGS__}, kSourcePath, __LINE__, \
                         [&](AcDbEntity& entity) { return entity.AcDbEntity::call; })

#define NIVRIC_DECLARE_TEXT_OWNER()                                                                                    \
    Acad::ErrorStatus setLayer(AcDbObjectId id, Adesk::Boolean doSubents = true, bool allowHidden = false) override;   \
    Acad::ErrorStatus setLayer(const ACHAR* name, Adesk::Boolean doSubents = true, bool allowHidden = false) override; \
    Acad::ErrorStatus setLinetype(AcDbObjectId id, Adesk::Boolean doSubents = true) override;                          \
    Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true) override;                        \
    Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true) override;                        \
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true) override

/// The arguments after the class are its texts. A hidden layer is never allowed, whatever the caller says.
#define NIVRIC_DEFINE_TEXT_OWNER(Class, ...)                                                  \
    Acad::ErrorStatus Class::setLayer(AcDbObjectId id, Adesk::Boolean doSubents, bool)        \
    {                                                                                         \
        return CHANGE_TEXTS_THEN_OWNER(setLayer(id, doSubents, false), __VA_ARGS__);          \
    }                                                                                         \
    Acad::ErrorStatus Class::setLayer(const ACHAR* name, Adesk::Boolean doSubents, bool)      \
    {                                                                                         \
        return CHANGE_TEXTS_THEN_OWNER(setLayer(name, doSubents, false), __VA_ARGS__);        \
    }                                                                                         \
    Acad::ErrorStatus Class::setLinetype(AcDbObjectId id, Adesk::Boolean doSubents)           \
    {                                                                                         \
        return CHANGE_TEXTS_THEN_OWNER(setLinetype(id, doSubents), __VA_ARGS__);              \
    }                                                                                         \
    Acad::ErrorStatus Class::setLinetype(const ACHAR* name, Adesk::Boolean doSubents)         \
    {                                                                                         \
        return CHANGE_TEXTS_THEN_OWNER(setLinetype(name, doSubents), __VA_ARGS__);            \
    }                                                                                         \
    Acad::ErrorStatus Class::setLinetypeScale(double scale, Adesk::Boolean doSubents)         \
    {                                                                                         \
        return CHANGE_TEXTS_THEN_OWNER(setLinetypeScale(scale, doSubents), __VA_ARGS__);      \
    }                                                                                         \
    Acad::ErrorStatus Class::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents) \
    {                                                                                         \
        return CHANGE_TEXTS_THEN_OWNER(setLineWeight(weight, doSubents), __VA_ARGS__);        \
    }                                                                                         \
    static_assert(true)
