#pragma once

class BasePopup;

namespace PopupUtils {

/// Whether a dialog, a callout or a tip shows.
bool hasVisiblePopups();
/// Leaves room for the navigation panel while that is in use.
void centerPopUp(BasePopup *popup);

} // namespace PopupUtils
