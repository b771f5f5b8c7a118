#pragma once

class TitleDesign;

// The numbers by which the pages and their design dialogs name a title bar
// (0, 10, 11, 12, 100, 101) or a breeder block (0, 200, 201, 202, 1000).
namespace TitleCodes {

TitleDesign &titleVariant(int code);
// The kind of the box-style page that edits the bar's style.
int titleStyleKind(int code);
// The width of the bar in the title dialog's preview.
int previewBarWidth(int code);

TitleDesign &breederVariant(int code);
int breederStyleKind(int code);

} // namespace TitleCodes
