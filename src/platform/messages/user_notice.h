#pragma once
// A short notice for the user from a layer below the windows, such as a device that cannot take
// a picture. The widget layer installs the sink that shows it at start-up, so that the pixel
// layer links no widgets; without a sink the notice goes to standard error. Used on the
// user-interface thread only.
#include <QString>
#include <functional>

#include "platform/rtl/scoped_setting.h"

namespace msg {

using NoticeSink = std::function<void(const QString& text)>;

// Returns once the sink has shown the notice (a modal box returns when it is closed).
void notifyUser(const QString& text);

// Replaces the sink; an empty one sends notices to standard error again.
void setNoticeSink(NoticeSink sink);
using NoticeSinkScope = rtl::ScopedSetting<setNoticeSink>;

} // namespace msg
