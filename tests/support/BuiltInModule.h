#pragma once

#include "AcRxDynamicLinker.h"
#include "CommentClasses.h"
#include "Filing.h"

/// Runs the entities as an application of the host, for the programs that link them in and have no module to load.
inline void startBuiltInModule()
{
    const auto entryPoint = [](AcRx::AppMsgCode message, void* /*appId*/) {
        if (message == AcRx::kInitAppMsg) {
            registerCommentClasses();
            acrxBuildClassHierarchy();
        }
        if (message == AcRx::kLoadDwgMsg || message == AcRx::kSaveMsg)
            gFileFilingEnabled = true;
        return AcRx::kRetOK;
    };
    [[maybe_unused]] static const auto* const application = AcRxDynamicLinker::instance().startApplication(entryPoint);
}
