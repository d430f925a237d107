// All the comments that can be created.
#pragma once

#include "TolvCommentInk.h"
#include "TolvCommentLine.h"
#include "TolvCommentNote.h"
#include "TolvCommentOval.h"
#include "TolvCommentPolygon.h"
#include "TolvCommentPolyline.h"
#include "TolvCommentPopup.h"
#include "TolvCommentSquare.h"
#include "TolvCommentStamp.h"
#include "TolvCommentTextBox.h"
#include "TolvCommentTextEdit.h"
