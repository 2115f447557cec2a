#include "numerics/numerics.h"

bool InvertTransform(const Matrix3& m, Matrix3& inverse) {
  if (!Finite(m)) return false;
  // The determinant as Inverse takes it: where it is zero, Inverse answers the identity.
  const float det = m[0] % (m[1] ^ m[2]);
  if (det == 0.0f || !std::isfinite(det)) return false;
  const Matrix3 result = Inverse(m);
  if (!Finite(result)) return false;
  inverse = result;
  return true;
}
