#pragma once
// user32 and gdi32.
