// Viewports: drawing wires into a picture, and hit testing them against the mouse.
//
// Stand-in choices:
// - A viewport shows the top view: orthographic, looking down -Z, world X to the right and
//   world Y up in the picture. A world point (x, y, z) lands on the screen point
//   (offset.x + scale * x, offset.y - scale * y); z is not used. Screen coordinates are
//   continuous: pixel (i, j) covers [i, i + 1) x [j, j + 1), so a point shows on pixel
//   (floor(sx), floor(sy)).
// - A mouse position (IPoint2) stands for the centre of its pixel, (x + 0.5, y + 0.5).
// - The graphics window draws immediately: without GW_PICK in the render limits every visible
//   segment becomes a one-pixel line in the line colour, clipped to the picture. With GW_PICK
//   nothing is drawn; every segment is tested against the hit region instead. A segment with a
//   non-finite end is skipped either way.
// - Hit distances are in pixels, rounded to the nearest whole pixel; a rectangle region hits at
//   distance 0.
// - The render limits start as GW_ILLUM.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/image.h"
#include "host/interval.h"
#include "host/tex_handle_maker.h"

class INode;
class Interface;
class Texmap;

// Composition flags of Mesh::render and PolyShape::Render.
constexpr int COMP_ALL = 0xFF;
constexpr int COMP_OBJSELECTED = 0x100;
// Display flags handed to BaseObject::Display.
constexpr int USE_DAMAGE_RECT = 0x1;
constexpr int DISP_SHOWSUBOBJECT = 0x2;
// Hit-test flags handed to BaseObject::HitTest.
constexpr int HIT_ABORTONHIT = 8;
// Render limits.
constexpr DWORD GW_ILLUM = 0x2;
constexpr DWORD GW_PICK = 0x1000;

// Colour slots of GraphicsWindow::setColor; only the line colour is kept.
enum ColorType { LINE_COLOR = 0 };

// Pick types handed to HitTest and MakeHitRegion: a point with its epsilon, or a rectangle
// from two corners.
constexpr int HITTYPE_POINT = 1;
constexpr int HITTYPE_BOX = 2;
// Region types of a HitRegion.
constexpr int POINT_RGN = 1;
constexpr int RECT_RGN = 2;

// A point region hits what comes within epsilon pixels of pt. A rectangle region (rect, edges
// included) in crossing mode hits anything that reaches inside it; in window mode it hits only
// when everything tested since the hit code was cleared lies inside it.
class HitRegion {
 public:
  int type = POINT_RGN;
  int crossing = TRUE;
  int epsilon = 0;
  IPoint2 pt;
  RECT rect{0, 0, 0, 0};
};

// type HITTYPE_POINT makes a point region at p[0]; HITTYPE_BOX a rectangle from the corners
// p[0] and p[1], in either order. Any other type gives a point region at p[0].
void MakeHitRegion(HitRegion& hr, int type, int crossing, int epsi, IPoint2* p);

// Screen-space tests behind hit testing (ours). Segment: a and b are screen points; on a hit,
// *distance (when given) is the distance in pixels (0 for rectangles). Triangle: the region
// reaches the inside of the triangle (either orientation).
bool HitRegionReachesSegment(const HitRegion& hr, const Point2& a, const Point2& b,
                             double* distance);
bool HitRegionReachesTriangle(const HitRegion& hr, const Point2& a, const Point2& b,
                              const Point2& c);
// Window mode: the point lies inside the rectangle.
bool HitRegionHolds(const HitRegion& hr, const Point2& p);

// Interface colours as r, g, b in 0..1. Ours: 0, the selection colour, is white (1, 1, 1);
// 25, the colour of sub-object outlines, is orange (1, 0.5, 0); every other index is mid grey
// (0.5, 0.5, 0.5).
Point3 GetUIColor(int which);

// A viewport material; the stand-in keeps only its diffuse colour.
class Material {
 public:
  Point3 Kd = Point3(0.5f, 0.5f, 0.5f);
};

// One call the graphics window saw, for tests.
struct GwCall {
  enum Kind { kTransform, kColor, kSegments, kMeshRender, kShapeRender, kMeshSelect };
  Kind kind = kTransform;
  Matrix3 tm;                                   // kTransform
  int colorType = LINE_COLOR;                   // kColor
  Point3 color;                                 // kColor
  std::vector<std::array<Point3, 2>> segments;  // kSegments, as given (object space)
  std::vector<int> visible;                     // kSegments, one per segment
  bool bracketed = false;                       // kSegments: between startSegments and endSegments
  bool ended = false;                           // kSegments: endSegments closed it
  int flags = 0;                                // renders: composition flags; select: abortOnHit
  bool hasRect = false;                         // renders
  RECT rect{0, 0, 0, 0};                        // renders, when hasRect
  int numMat = 0;                               // renders and select
  int result = 0;                               // select
};

// Lists the calls in order. A batch of segments is one kSegments entry: startSegments opens
// it, endSegments closes it; a segment outside a batch gets an entry of its own.
class GwRecorder {
 public:
  std::vector<GwCall> calls;

  int Count(GwCall::Kind kind) const;
  // The entries of one kind, in order.
  std::vector<const GwCall*> Of(GwCall::Kind kind) const;
  void Clear() { calls.clear(); }
};

class GraphicsWindow {
 public:
  GraphicsWindow(int width, int height);
  GraphicsWindow(const GraphicsWindow&) = delete;
  GraphicsWindow& operator=(const GraphicsWindow&) = delete;

  // Object to world; points pass through it, then through the view.
  void setTransform(const Matrix3& m);
  const Matrix3& getTransform() const { return tm_; }
  void setColor(ColorType t, float r, float g, float b);
  void setColor(ColorType t, const Point3& clr) { setColor(t, clr.x, clr.y, clr.z); }

  void startSegments();
  // xyz: two points; vis non-zero draws it.
  void segment(Point3* xyz, int vis);
  void endSegments();

  DWORD getRndLimits() const { return rndLimits_; }
  void setRndLimits(DWORD l) { rndLimits_ = l; }

  // The region is copied.
  void setHitRegion(HitRegion* rgn);
  const HitRegion& getHitRegion() const { return region_; }
  // Forgets the hit and the distance, and starts a new window-mode test.
  void clearHitCode();
  BOOL checkHitCode() const;
  // The smallest distance of a hit since clearHitCode; 0 when nothing hit.
  DWORD getHitDistance() const;
  Material* getMaterial() { return &material_; }

  // --- stand-in only
  // The view: screen = (offset.x + scale * x, offset.y - scale * y) of the world point.
  void SetView(double scale, double offsetX, double offsetY);
  double ViewScale() const { return scale_; }
  Point2 ViewOffset() const {
    return Point2(static_cast<float>(offsetX_), static_cast<float>(offsetY_));
  }
  double ViewOffsetX() const { return offsetX_; }
  double ViewOffsetY() const { return offsetY_; }
  // A world point's screen position, and an object point's through the current transform.
  Point2 WorldToScreen(const Point3& world) const;
  Point2 ObjectToScreen(const Point3& object) const { return WorldToScreen(object * tm_); }
  RgbImage& Image() { return image_; }
  const RgbImage& Image() const { return image_; }
  Rgb LineColor() const { return lineColor_; }
  // Calls are recorded while a recorder is set; none by default.
  void SetRecorder(GwRecorder* r) { recorder_ = r; }
  GwRecorder* Recorder() const { return recorder_; }
  void RecordRender(GwCall::Kind kind, int flags, const RECT* rp, int numMat);
  void RecordSelect(int abortOnHit, int numMat, int result);

 private:
  void DrawLine(Point2 a, Point2 b);
  void PickSegment(const Point2& a, const Point2& b);
  void RecordSegment(const Point3* xyz, int vis);

  RgbImage image_;
  double scale_ = 1.0;
  double offsetX_ = 0.0;
  double offsetY_ = 0.0;
  Matrix3 tm_;
  Rgb lineColor_{255, 255, 255};
  DWORD rndLimits_ = GW_ILLUM;
  HitRegion region_;
  bool hit_ = false;
  double hitDistance_ = 0.0;
  bool windowTested_ = false;   // something was tested since clearHitCode
  bool windowOutside_ = false;  // and some of it lay outside the rectangle
  Material material_;
  GwRecorder* recorder_ = nullptr;
  bool inBatch_ = false;
};

// One hit a viewport was told of.
struct ViewHit {
  INode* node = nullptr;
  DWORD distance = 0;
};

// One SnapPreview call, as the viewport received it.
struct SnapPreviewCall {
  IPoint2 in;
  int flags = 0;
};

// One texture a scene drawing asked a node's map for.
struct ViewTexture {
  INode* node = nullptr;
  Texmap* map = nullptr;
  DWORD_PTR handle = 0;
};

class ViewExp {
 public:
  // Throws std::invalid_argument unless both sides are 1 to 16384 pixels.
  ViewExp(int width, int height);
  ViewExp(const ViewExp&) = delete;
  ViewExp& operator=(const ViewExp&) = delete;

  GraphicsWindow* getGW() { return &gw_; }
  int Width() const { return gw_.Image().width(); }
  int Height() const { return gw_.Image().height(); }

  // World-to-pixel scale and offset (see the top of this file).
  void SetView(double scale, double offsetX, double offsetY) {
    gw_.SetView(scale, offsetX, offsetY);
  }
  // Centres the box's plan and scales it to fit, leaving margin (a fraction of the box's
  // larger side) on each side. An empty box frames the unit square around the origin; a flat
  // side counts as 1 unit.
  void FrameBox(const Box3& box, double margin);
  Point2 MapWorldToScreen(const Point3& world) const { return gw_.WorldToScreen(world); }
  // The pixel a world point lands on.
  IPoint2 MapWorldToPixel(const Point3& world) const;

  // The part of the viewport that needs redrawing; the whole picture by default.
  RECT* GetDamageRect() { return &damage_; }
  void SetDamageRect(const RECT& r) { damage_ = r; }

  // Hits in the order they were recorded. LogHit is how an object's HitTest tells the viewport
  // what it hit.
  void LogHit(INode* node, DWORD distance) { hits_.push_back(ViewHit{node, distance}); }
  const std::vector<ViewHit>& HitLog() const { return hits_; }
  void ClearHitLog() { hits_.clear(); }

  // Paints the whole picture in c.
  void Clear(Rgb c) { gw_.Image().Fill(c); }
  const RgbImage& Image() const { return gw_.Image(); }
  bool WritePng(const std::string& path, std::string& error) const {
    return gw_.Image().WritePng(path, error);
  }

  // ---- Snapping and picking --------------------------------------------------------------
  // The point on the construction plane z = 0 under the centre of pixel in (the view
  // inverted); out (when given) is set to in. The plane argument is ignored: the stand-in has
  // the one construction plane. A snap hook, when set, answers instead.
  Point3 SnapPoint(IPoint2 in, IPoint2& out, Matrix3* plane = nullptr, DWORD flags = 0);
  // Recorded only: the stand-in draws no snap cursor.
  void SnapPreview(IPoint2 in, IPoint2& out, Matrix3* plane = nullptr, DWORD flags = 0);
  const std::vector<SnapPreviewCall>& SnapPreviews() const { return previews_; }
  void ClearSnapPreviews() { previews_.clear(); }
  // Tests: hook(in, planePoint) answers the snapped point (to raise it, or to answer NaN);
  // an empty hook restores the plane point.
  using SnapHook = std::function<Point3(IPoint2 in, const Point3& planePoint)>;
  void SetSnapHook(SnapHook hook) { snapHook_ = std::move(hook); }
  // The node the last PickNode left as closest; none before any or after a miss.
  INode* GetClosestHit() const { return closest_; }
  void SetClosestHit(INode* node) { closest_ = node; }
  // The window of the viewport (the host gives it one); none by default.
  HWND GetHWnd() const { return hwnd_; }
  void SetHWnd(HWND hwnd) { hwnd_ = hwnd; }

  // ---- Map textures (ours) -----------------------------------------------------------------
  // The maker of this viewport's map textures.
  TexHandleMaker& GetTexHandleMaker() { return texMaker_; }
  // The textures the last DrawScene asked for, in drawing order.
  const std::vector<ViewTexture>& Textures() const { return textures_; }
  void ClearTextures() { textures_.clear(); }
  void AddTexture(const ViewTexture& t) { textures_.push_back(t); }

 private:
  GraphicsWindow gw_;
  RECT damage_;
  std::vector<ViewHit> hits_;
  TexHandleMaker texMaker_;
  std::vector<ViewTexture> textures_;
  std::vector<SnapPreviewCall> previews_;
  SnapHook snapHook_;
  INode* closest_ = nullptr;
  HWND hwnd_ = nullptr;
};

// --- whole scenes (ours)
// The union of the world boxes of every node below the root, each node evaluated at t first.
Box3 SceneWorldBox(Interface& ip, TimeValue t, ViewExp& vpt);
// Draws every node below the root, in depth-first pre-order, at the host's current time:
// each node is evaluated (EvalWorldState, which asks the object's ObjectValidity) and its
// object's Display(t, node, vpt, flags) called. The host's own spline shapes and triangle
// objects draw their wires in the node's wire colour, or the selection colour (GetUIColor(0))
// when the node is selected. A drawn node whose map is shown in the viewport, and supports it,
// is asked for the map's texture (GetActiveTexHandle with the viewport's maker), which Textures()
// then lists; a map that a render is shading with is not asked.
void DrawScene(Interface& ip, ViewExp& vpt, int flags = 0);
// Frames the scene's world box with margin (see FrameBox), clears to background, then draws.
void FrameAndDrawScene(Interface& ip, ViewExp& vpt, double margin = 0.05, Rgb background = Rgb{});
