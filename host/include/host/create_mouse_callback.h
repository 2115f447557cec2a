// What an object gives the host to be placed with the mouse when it is created.
#pragma once

#include <windows.h>

#include "host/geometry.h"

class ViewExp;

// Messages of CreateMouseCallBack::proc.
constexpr int MOUSE_ABORT = 0;
constexpr int MOUSE_POINT = 1;
constexpr int MOUSE_MOVE = 2;
constexpr int MOUSE_FREEMOVE = 6;

// Answers of CreateMouseCallBack::proc.
constexpr int CREATE_CONTINUE = 1;
constexpr int CREATE_STOP = 0;
constexpr int CREATE_ABORT = -1;

class CreateMouseCallBack {
 public:
  virtual ~CreateMouseCallBack() = default;
  // One mouse event of the creation: m is the pixel in the viewport, point the index of the
  // point being entered; mat is the new node's transform, which proc may set.
  virtual int proc(ViewExp* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) = 0;
};
