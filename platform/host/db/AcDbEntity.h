#pragma once

#include "AcDbExtents.h"
#include "AcDbObject.h"
#include "AcGeMatrix3d.h"

namespace AcDb {
/// In hundredths of a millimetre, up to kLnWtHeaviest.
enum LineWeight : Adesk::Int16 { kLnWtByLayer = -1, kLnWtHeaviest = 211 };
} // namespace AcDb

/// An object with a shape and with display properties. A setter that refuses its value changes nothing. Names are
/// looked up in the entity's database, or in the working one while it has none. No host entity has sub-entities.
class HOST_API AcDbEntity : public AcDbObject {
public:
    HOST_DECLARE_CLASS(AcDbEntity);

    AcCmColor color() const { return m_properties.color; }
    AcDbObjectId layerId() const { return m_properties.layerId; }

    virtual Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setLayer(AcDbObjectId id, Adesk::Boolean doSubents = true, bool allowHidden = false);
    virtual Acad::ErrorStatus setLayer(const ACHAR* name, Adesk::Boolean doSubents = true, bool allowHidden = false);
    virtual Acad::ErrorStatus setLinetype(AcDbObjectId id, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true);

    /// Puts the entity on layer "0" with the linetype "ByLayer" of that database; null means the working one.
    void setDatabaseDefaults(AcDbDatabase* database = nullptr);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix);

    /// Widens `extents` to hold the entity.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

    void setAttributes(AcGiSubEntityTraits& traits) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix);
    virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;

    void copyPropertiesFrom(const AcDbEntity& source) { m_properties = source.m_properties; }

private:
    struct Properties {
        AcDbObjectId layerId;
        AcDbObjectId linetypeId;
        double linetypeScale = 1.0;
        AcCmColor color;
        AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    };

    Properties m_properties;
};
