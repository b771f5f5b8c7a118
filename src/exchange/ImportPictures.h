#pragma once

#include <QString>

// The pictures of the import's step window and manager, built into the program.
namespace ImportPictures {

// The folder prefix of the built-in pictures, for image tags in rich text.
QString folder();

inline const QString StepDoneMini = QStringLiteral("solution_pic_mini.xpm");
inline const QString StepCurrentMini = QStringLiteral("hourglass_mini.xpm");
inline const QString StepWaitingMini = QStringLiteral("waiting_mini.xpm");
inline const QString StepNotPart = QStringLiteral("resno_pic.xpm");
inline const QString StepDone = QStringLiteral("solution_pic.xpm");         // 32 x 32
inline const QString StepCurrent = QStringLiteral("hourglass_pic.xpm");     // 32 x 32
inline const QString StepWaiting = QStringLiteral("waiting_pic.xpm");       // 40 x 40
inline const QString Import = QStringLiteral("import_pic.xpm");             // 32 x 32

} // namespace ImportPictures
