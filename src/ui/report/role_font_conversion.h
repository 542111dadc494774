// A report font role as the font dialog shows it, and the dialog's choice
// taken back into the role.
#pragma once

#include <QFont>

#include "core/report/report_fonts.h"

namespace qx::ui {

// Face, size in points and style of the role's font.
QFont ToDialogFont(const RoleFont& role);

// `role` with the dialog's face, size and style; the colour and the pitch
// stay and the pixel height follows the size.
RoleFont FromDialogFont(const QFont& font, RoleFont role);

}  // namespace qx::ui
