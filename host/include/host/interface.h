// The host interface: the scene, the current time, the progress bar and its cancel, pick modes
// and viewport redraws.
//
// One instance per process (GetCOREInterface); ResetHost() gives tests and the command-line
// host a fresh scene. The cancel flag, once set, stays set until BeginUserCommand: the host
// starts every user command with it, so a cancelled operation cancels every later progress bar
// of the same command.
#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/animatable.h"
#include "host/geometry.h"
#include "host/interval.h"

class ClassDesc;
class CreateMouseCallBack;
class INode;
class Object;
class ViewExp;
class PickModeCallback;

constexpr DWORD REDRAW_BEGIN = 1;
constexpr DWORD REDRAW_INTERACTIVE = 2;
constexpr DWORD REDRAW_END = 4;
constexpr DWORD REDRAW_NORMAL = 8;

// Flags of BeginEditParams: the object is being created.
constexpr ULONG BEGIN_EDIT_CREATE = 0x1;

// The viewport's mouse events, as its window receives them (ours).
enum class ViewportMouse { kMove, kLeftDown, kRightDown };

// Chooses which nodes a pick offers.
class PickNodeCallback {
 public:
  virtual ~PickNodeCallback() = default;
  virtual BOOL Filter(INode* node) = 0;
};

// A command mode that picks nodes in the viewports.
class PickModeCallback {
 public:
  virtual ~PickModeCallback() = default;
  virtual void* GetInterface(ULONG /*id*/) { return nullptr; }
  virtual BOOL HitTest(IObjParam* ip, HWND hWnd, ViewExp* vpt, IPoint2 m, int flags) = 0;
  // TRUE ends the mode.
  virtual BOOL Pick(IObjParam* ip, ViewExp* vpt) = 0;
  virtual BOOL PickAnimatable(Animatable* /*anim*/) { return TRUE; }
  // TRUE ends the mode.
  virtual BOOL RightClick(IObjParam* /*ip*/, ViewExp* /*vpt*/) { return TRUE; }
  virtual void EnterMode(IObjParam* /*ip*/) {}
  virtual void ExitMode(IObjParam* /*ip*/) {}
  // No cursor of the mode's own: the host keeps its cursors.
  virtual HCURSOR GetDefCursor(IObjParam* /*ip*/) { return nullptr; }
  virtual HCURSOR GetHitCursor(IObjParam* /*ip*/) { return nullptr; }
  virtual PickNodeCallback* GetFilter() { return nullptr; }
  virtual BOOL AllowMultiSelect() { return FALSE; }
};

// One recorded progress call.
struct ProgressRecord {
  enum Kind { kStart, kUpdate, kEnd };
  Kind kind;
  std::string title;  // Start: its title; Update: the new title, or empty when none was given
  int percent;        // Update only
  BOOL showPercent;   // Update only
  std::chrono::steady_clock::time_point when;
};

class Interface {
 public:
  Interface();
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface();

  // Scene.
  INode* GetRootNode() { return root_; }
  INode* GetINodeByHandle(ULONG handle);
  // A new node under the root holding obj (none allowed), at the identity transform.
  INode* CreateObjectNode(Object* obj);
  // Deletes node; its children move to its parent, keeping their transforms. The root stays.
  int DeleteNode(INode* node, BOOL redraw = TRUE, BOOL overrideSlaves = FALSE);

  TimeValue GetTime() const { return time_; }
  void SetTime(TimeValue t, BOOL redraw = TRUE);

  // Progress. ProgressStart calls fn(arg) when given and answers TRUE; the bar is drawn on
  // stderr when it is a terminal.
  BOOL ProgressStart(LPCSTR title, BOOL dispBar, LPTHREAD_START_ROUTINE fn, LPVOID arg);
  void ProgressUpdate(int pct, BOOL showPct = TRUE, LPCSTR title = nullptr);
  void ProgressEnd();
  BOOL GetCancel();
  void SetCancel(BOOL sw);

  // Starts a user command: the cancel flag and any pending cancel request are cleared.
  void BeginUserCommand();
  // Tests: the k-th GetCancel poll from now (k >= 1) and every later one answer TRUE.
  void RequestCancelAtPoll(int k);
  // GetCancel polls since the last request or user command.
  int CancelPolls();
  std::vector<ProgressRecord> ProgressRecords();
  void ClearProgressRecords();

  // Pick modes: setting one ends the active one first; ExitMode is called when a mode ends.
  void SetPickMode(PickModeCallback* mode);
  void ClearPickMode();
  PickModeCallback* GetCurPickMode() { return pickMode_; }

  void RedrawViews(TimeValue t, DWORD vpFlags = REDRAW_NORMAL, ReferenceTarget* change = nullptr);
  int RedrawCount() const { return redraws_; }
  // The application font: the window system's built-in one.
  HFONT GetAppHFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }
  // The time and flags of the last RedrawViews.
  TimeValue LastRedrawTime() const { return lastRedrawTime_; }
  DWORD LastRedrawFlags() const { return lastRedrawFlags_; }

  // The host's one viewport (640 x 480 at first). Resizing makes a new one, framing lost.
  ViewExp* GetActiveViewExp();
  void SetViewportSize(int width, int height);
  // Hit-tests every node at pt (a pixel of the viewport) through its object's HitTest and
  // answers the closest one filter accepts (every node without a filter): the smallest
  // distance the viewport's hit log records for it; on a tie the node drawn last, that is the
  // later one in depth-first scene order. The answer (none when nothing is hit) is also left
  // as the viewport's closest hit. hWnd is the viewport's window; the stand-in has one.
  INode* PickNode(HWND hWnd, IPoint2 pt, PickNodeCallback* filter = nullptr);

  // ---- Editing in the command panel (ours) -------------------------------------------------
  // Starting an edit ends the current one first (its EndEditParams is told the new object,
  // the new BeginEditParams the old one) and ends any pick mode. FALSE, and nothing changed,
  // for a node that is not in the scene, has no object or has no modifier k.
  BOOL EditObjectOf(INode* node);
  BOOL EditModifierOf(INode* node, int k);
  void EndEditing();
  // The object or modifier being edited; none when nothing is.
  Animatable* EditedAnimatable() const { return edited_; }

  // ---- Creating objects with the mouse (ours) ---------------------------------------------
  // Ends editing and any pick mode, makes an object of cd and a node named by
  // MakeUniqueNodeName, opens the object's rollouts (which stay open) and starts the object's
  // creation callback; the viewport's mouse events then drive it (ViewportMouseEvent). An
  // object without a callback is left at the identity and the creation ends at once. None
  // when cd makes no object.
  INode* BeginCreation(ClassDesc* cd);
  // The node being created; none when no creation runs.
  INode* CreatingNode() const { return creating_; }
  // Moves to each point and clicks there, as a user would, until the creation ends (the node
  // is answered) or is aborted or the points run out (none; an unfinished creation is
  // aborted). The points are viewport pixels.
  INode* CreateWithClicks(ClassDesc* cd, const std::vector<IPoint2>& points);

  // One mouse event of the viewport at pixel m: it drives a running creation, else the
  // active pick mode; without either it does nothing.
  void ViewportMouseEvent(ViewportMouse event, IPoint2 m);

  // The name a new node holding obj gets: the object's start name (InitNodeName) followed by
  // the first number from 1 that no node in the scene has and that reserved does not hold.
  std::string MakeUniqueNodeName(Object* obj, const std::set<std::string>& reserved = {});

  // Deletes every node but the root and returns every setting to its start.
  void Reset();

 private:
  friend class INode;
  void Register(INode* node);
  void Unregister(INode* node);
  void DeleteSubtree(INode* node);
  void DrawBar(int pct, BOOL showPct);  // under progressMutex_

  INode* root_ = nullptr;
  ULONG nextHandle_ = 1;
  std::unordered_map<ULONG, INode*> nodes_;
  TimeValue time_ = 0;

  std::mutex progressMutex_;  // progress and cancel may be polled from worker threads
  std::vector<ProgressRecord> progress_;
  std::string barTitle_;
  bool barShown_ = false;
  BOOL cancel_ = FALSE;
  int polls_ = 0;
  int cancelAtPoll_ = 0;  // 0: none requested

  PickModeCallback* pickMode_ = nullptr;
  int redraws_ = 0;
  TimeValue lastRedrawTime_ = 0;
  DWORD lastRedrawFlags_ = 0;
  std::unique_ptr<ViewExp> viewport_;

  void BeginEditing(Animatable* anim, ULONG flags);
  void CreationEvent(ViewportMouse event, IPoint2 m);
  void PickEvent(ViewportMouse event, IPoint2 m);
  void AbortCreation();
  void EndCreation() {
    creating_ = nullptr;
    creation_ = nullptr;
  }

  Animatable* edited_ = nullptr;
  INode* creating_ = nullptr;
  CreateMouseCallBack* creation_ = nullptr;
  int creationPoint_ = 0;
};

// The edit interface handed to BeginEditParams: the host interface itself.
class IObjParam : public Interface {};

// The host interface, made on first use (safe from several threads at once).
Interface* GetCOREInterface();
// The same, as the edit interface.
IObjParam* GetIObjParam();
// A fresh scene: GetCOREInterface()->Reset().
void ResetHost();
