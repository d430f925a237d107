#include "AcDbEntity.h"

#include "AcDbContainers.h"
#include "AcDbDatabase.h"
#include "AcDbObjectPointer.h"

HOST_DEFINE_CLASS(AcDbEntity, AcDbObject, nullptr);

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean /*doSubents*/)
{
    assertWriteEnabled();
    if (color.colorIndex() > AcCmEntityColor::kByLayerIndex)
        return Acad::eInvalidIndex;
    m_properties.color = color;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents)
{
    return AcDbEntity::setColor(AcCmColor(AcCmEntityColor::fromIndex(index)), doSubents);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId id, Adesk::Boolean /*doSubents*/, bool allowHidden)
{
    assertWriteEnabled();
    const AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    RETURN_IF_NOT_OK(layer.openStatus());
    if (layer->isHidden() && !allowHidden)
        return Acad::eHiddenLayer;
    m_properties.layerId = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, Adesk::Boolean doSubents, bool allowHidden)
{
    AcDbDatabase* drawing = orWorkingDatabase(database());
    AcDbObjectId id;
    RETURN_IF_NOT_OK(drawing ? findSymbol(drawing->layerTableId(), name, id) : Acad::eNoDatabase);
    return AcDbEntity::setLayer(id, doSubents, allowHidden);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId id, Adesk::Boolean /*doSubents*/)
{
    assertWriteEnabled();
    RETURN_IF_NOT_OK(AcDbObjectPointer<AcDbLinetypeTableRecord>(id, AcDb::kForRead).openStatus());
    m_properties.linetypeId = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name, Adesk::Boolean doSubents)
{
    AcDbDatabase* drawing = orWorkingDatabase(database());
    AcDbObjectId id;
    RETURN_IF_NOT_OK(drawing ? findSymbol(drawing->linetypeTableId(), name, id) : Acad::eNoDatabase);
    return AcDbEntity::setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, Adesk::Boolean /*doSubents*/)
{
    assertWriteEnabled();
    if (!std::isfinite(scale) || scale <= 0.0)
        return Acad::eInvalidInput;
    m_properties.linetypeScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean /*doSubents*/)
{
    assertWriteEnabled();
    if (weight < AcDb::kLnWtByLayer || weight > AcDb::kLnWtHeaviest)
        return Acad::eInvalidInput;
    m_properties.lineWeight = weight;
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database)
{
    // Through the virtual setters, so that whatever a derived entity owns follows.
    const auto working = acdbHostApplicationServices()->workOn(orWorkingDatabase(database));
    if (acdbHostApplicationServices()->workingDatabase()) {
        setLayer(L"0");
        setLinetype(L"ByLayer");
    }
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& matrix)
{
    assertWriteEnabled();
    return subTransformBy(matrix);
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    return subGetGeomExtents(extents);
}

void AcDbEntity::setAttributes(AcGiSubEntityTraits& traits) const
{
    // All layers have the foreground colour.
    const bool byLayer = color() == AcCmColor();
    traits.setTrueColor(byLayer ? AcCmEntityColor::fromIndex(AcCmEntityColor::kForegroundIndex)
                                : color().entityColor());
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbObject::dwgInFields(filer));
    Adesk::UInt32 packedColor = 0;
    Adesk::Int16 weight = 0;
    filer->readHardPointerId(&m_properties.layerId);
    filer->readHardPointerId(&m_properties.linetypeId);
    filer->readDouble(&m_properties.linetypeScale);
    filer->readUInt32(&packedColor);
    RETURN_IF_NOT_OK(filer->readInt16(&weight));

    AcCmEntityColor entityColor;
    entityColor.setColor(packedColor);
    m_properties.color = AcCmColor(entityColor);
    m_properties.lineWeight = AcDb::LineWeight{weight};
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbObject::dwgOutFields(filer));
    filer->writeHardPointerId(m_properties.layerId);
    filer->writeHardPointerId(m_properties.linetypeId);
    filer->writeDouble(m_properties.linetypeScale);
    filer->writeUInt32(m_properties.color.entityColor().color());
    return filer->writeInt16(m_properties.lineWeight);
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d& /*matrix*/)
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents& /*extents*/) const
{
    return Acad::eNoExtents;
}
