#pragma once

/// Registers the module's runtime classes with the host, each parent before its children.
void registerCommentClasses();

/// Deletes them again, in the opposite order. Their desc(), isA() and cast() mean nothing until they are registered
/// anew.
void deleteCommentClasses();
