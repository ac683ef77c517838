#pragma once

class QWidget;

// Synthetic key presses: plain key events (no modifiers, whatever keys are still held) posted
// to the focused widget.
namespace KeySender {
// A key-up, a key-down and a key-up of the Qt key code, like a tap. Target: the focus widget
// when null.
void tap(int qtKey, QWidget* target = nullptr);
} // namespace KeySender
