#pragma once

#include "TolvCommentMarkup.h"

#include <array>

class TolvCommentTextEditInternal;

/// The box around a word: lower left, lower right, upper right, upper left.
using AcGeQuad3d = std::array<AcGePoint3d, 4>;

/// A proofreader's mark on words of a text in the drawing. Each word's box is one of the markup's polylines.
class NIVRIC_API TolvCommentTextEdit : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentTextEdit);

    /// Any other value is kept but draws nothing, and is read back from a drawing as kHighlight.
    enum TolvCommentTextEditType : Adesk::Int32 {
        kStrikeOut = 1,
        kReplace = 2, ///< Strikes out every word but the last, which gets a caret.
        kInsert = 3,  ///< Drawn like kReplace.
        kHighlight = 4,
        kUnderline = 5,
    };

    TolvCommentTextEdit();
    ~TolvCommentTextEdit() override;

    int numWordCommented() const;

    /// Leaves exactly that many boxes, each of exactly four corners.
    void setNumWordCommented(int count);
    Acad::ErrorStatus getBBoxAtWord(int index, AcGeQuad3d& box);
    Acad::ErrorStatus setBBoxAtWord(int index, const AcGeQuad3d& box);

    TolvCommentTextEditType textEditType() const;
    void setTextEditType(TolvCommentTextEditType type);

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    void init() override;

private:
    TolvCommentTextEditInternal* m_textEdit = nullptr;
};
