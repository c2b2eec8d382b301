/*
 * Drives the goalkeepers' strip from two sources: page changes of the field and the team page's
 * swap events. Page changes and the end of a swap share one deferred step that reads the field's
 * current page, while the start of a swap moves the strip directly.
 */
#include "team/cards/TeamGkScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "team/views/EPSPage.h"

namespace Tamvire::Game::Views::Renderers {

void TeamGkScroller::Start() {
  engine::Handle<TeamGkScroller> self(this);
  if (_teamSnap) {
    _teamSnap->onPageChanged().AddListener([self](int page) {
      if (self) self->OnTeamPageChanged(page);
    });
  }
  if (Pages::EPSPage* page = Pages::EPSPage::Instance()) {
    page->OnEndGkCastling += engine::MakeDelegate(this, &TeamGkScroller::OnEndGkCastling);
    page->OnStartCastling += engine::MakeDelegate(this, &TeamGkScroller::OnStartCastling);
    // Records that the team page existed at Start, so OnDestroy removes only subscriptions that
    // were made. Without that page the strip still follows the field's page changes.
    wired_ = true;
  }
}

void TeamGkScroller::OnDestroy() {
  if (!wired_) return;
  if (Pages::EPSPage* page = Pages::EPSPage::Instance()) {
    page->OnEndGkCastling -= engine::MakeDelegate(this, &TeamGkScroller::OnEndGkCastling);
    page->OnStartCastling -= engine::MakeDelegate(this, &TeamGkScroller::OnStartCastling);
  }
}

void TeamGkScroller::OnTeamPageChanged(int) {
  // While the dark area is showing, page changes are ignored; OnEndGkCastling does not make this
  // test and brings the strip back in step.
  if (_gkDarkArea && _gkDarkArea->activeInHierarchy()) return;
  FollowAtEndOfFrame();
}

// The field's page is read when the frame ends, after the field has taken it.
void TeamGkScroller::FollowAtEndOfFrame() {
  engine::Handle<TeamGkScroller> self(this);
  engine::Timers::NextFrame(
      1,
      [self] {
        // The component or either strip may be gone by the time the callback runs, so all three
        // are checked here.
        if (!self || !self->_gkSnap || !self->_teamSnap) return;
        self->_gkSnap->GoToScreen(GkPageFor(self->_teamSnap->CurrentPage()));
      },
      engine::FramePoint::EndOfFrame, Id());
}

void TeamGkScroller::OnEndGkCastling() { FollowAtEndOfFrame(); }

void TeamGkScroller::OnStartCastling() {
  if (_gkSnap) _gkSnap->GoToScreen(0, true);
}

}  // namespace Tamvire::Game::Views::Renderers
