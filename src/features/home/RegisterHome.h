#pragma once

/// The home screen, and the commands of its notifications feed.
void registerHome();
