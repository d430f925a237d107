#pragma once

/// Adds the palette properties to the host's property managers: all of them or, after a failure, none. Once they are
/// attached they stay, also when the application is unloaded, and a further call changes nothing.
bool attachDynamicProperties();
