/*
 * Keeps three flags for each virtual key (down, toggled, pressed since the last query) in one
 * table shared by the whole process. setKeyDown and releaseAllKeys write it; isKeyDown,
 * GetKeyState and GetAsyncKeyState read it. Each of these takes the table's mutex once and then
 * works through helpers that do not lock.
 */
#include "key_state.h"

#include <array>
#include <mutex>

#include <windows.h>

namespace win32 {

namespace {

struct Key {
  bool down = false;
  bool toggled = false;
  bool pressedSinceQuery = false;
};

struct Keyboard {
  std::mutex mutex;
  std::array<Key, 256> keys;
};

Keyboard& keyboard() {
  static Keyboard instance;
  return instance;
}

// The side-free key a sided one also counts for; 0 for none.
int sideFree(int key) {
  if (key == VK_LSHIFT || key == VK_RSHIFT) return VK_SHIFT;
  if (key == VK_LCONTROL || key == VK_RCONTROL) return VK_CONTROL;
  return 0;
}

// The caller holds the mutex, which is not recursive, so locking here again would hang.
bool downLocked(const Keyboard& k, int key) {
  if (key == VK_SHIFT) {
    return k.keys[VK_SHIFT].down || k.keys[VK_LSHIFT].down || k.keys[VK_RSHIFT].down;
  }
  if (key == VK_CONTROL) {
    return k.keys[VK_CONTROL].down || k.keys[VK_LCONTROL].down || k.keys[VK_RCONTROL].down;
  }
  return k.keys[key].down;
}

// A repeated press of a key that is already down changes nothing, so holding it does not flip its
// toggle.
void press(Key& key) {
  if (key.down) return;
  key.down = true;
  key.toggled = !key.toggled;
  key.pressedSinceQuery = true;
}

}  // namespace

void setKeyDown(int key, bool down) {
  if (key <= 0 || key > 255) return;
  Keyboard& k = keyboard();
  std::lock_guard<std::mutex> guard(k.mutex);
  if (!down) {
    k.keys[key].down = false;
    return;
  }
  press(k.keys[key]);
  // The general key's own down flag is left alone. downLocked works it out from the sided keys, so
  // letting go of left shift while right shift is held still reads as shift down.
  if (int general = sideFree(key); general != 0) {
    k.keys[general].pressedSinceQuery = true;
    k.keys[general].toggled = !k.keys[general].toggled;
  }
}

bool isKeyDown(int key) {
  if (key <= 0 || key > 255) return false;
  Keyboard& k = keyboard();
  std::lock_guard<std::mutex> guard(k.mutex);
  return downLocked(k, key);
}

void releaseAllKeys() {
  Keyboard& k = keyboard();
  std::lock_guard<std::mutex> guard(k.mutex);
  k.keys = {};
}

}  // namespace win32

extern "C" SHORT WINAPI GetKeyState(int key) {
  if (key <= 0 || key > 255) return 0;
  win32::Keyboard& k = win32::keyboard();
  std::lock_guard<std::mutex> guard(k.mutex);
  unsigned state = (win32::downLocked(k, key) ? 0x8000u : 0u) | (k.keys[key].toggled ? 1u : 0u);
  return static_cast<SHORT>(state);
}

extern "C" SHORT WINAPI GetAsyncKeyState(int key) {
  if (key <= 0 || key > 255) return 0;
  win32::Keyboard& k = win32::keyboard();
  std::lock_guard<std::mutex> guard(k.mutex);
  unsigned state =
      (win32::downLocked(k, key) ? 0x8000u : 0u) | (k.keys[key].pressedSinceQuery ? 1u : 0u);
  k.keys[key].pressedSinceQuery = false;
  return static_cast<SHORT>(state);
}
