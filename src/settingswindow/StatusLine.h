#pragma once

class QLabel;

// The colour of the form's status lines (the key status, the connection test's outcome, a
// refused hot key), at full strength whatever role the label painted with before.
namespace StatusLine {
enum class Tone { good, warning };
void setTone(QLabel *label, Tone tone);
} // namespace StatusLine
