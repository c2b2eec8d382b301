// The chat lists: one frame of a 200-bubble list (a long private room uses
// the same bubbles as the 24 of a public chat) after a message is appended
// and the list scrolled to it, with update, layout and headless drawing; and
// one full refill of a 24-message list from the bubble pool.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatStyle.h"
#include "social/chat/ChatTemplates.h"

namespace {

using namespace engine;
using Tamvire::Game::Views::Chat::ChatMessageRenderer;
using Tamvire::Game::Views::Chat::ChatStyle;
using Tamvire::Game::Views::Chat::ChatTemplates;
using Message = std::shared_ptr<ChatMessageRenderer::ChatMessageDto>;

// Mixed lengths, some with another player's markup that the bubble escapes.
Message MakeMessage(int i) {
  static const std::vector<std::string> texts = {
      "ok", "<color=red>HELLO</color>", "Good game yesterday, see you in the league call tonight!",
      "<b>bold</b> claims and <size=80>big</size> words from a player", std::string(180, 'x')};
  auto msg = std::make_shared<ChatMessageRenderer::ChatMessageDto>();
  msg->Id = i + 1;
  msg->FromTeamName = i % 3 == 0 ? "<color=blue>Blue</color> Sharks" : "Team " + std::to_string(i);
  msg->Message = texts[static_cast<std::size_t>(i) % texts.size()];
  msg->Time = DateTime(2026, 12, 30, 10, 0, 0, 0, DateTimeKind::Utc).AddSeconds(i);
  return msg;
}

struct ChatList {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  std::unique_ptr<ObjectPool> pool;
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  int next = 0;

  explicit ChatList(int bubbles) {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    Resources::RegisterTemplate(std::string(ChatStyle::OtherBubbleTemplate), ChatTemplates::BuildOtherBubble);
    RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = RenderHost::Create(options);
    if (host) host->AttachToFrameLoop();

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* view = RectTransform::Create("Messages", &canvas->gameObject());
    view->Stretch();
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal(false);
    RectTransform* holder = RectTransform::Create("Content", &view->gameObject());
    holder->anchorMin({0, 1});
    holder->anchorMax({1, 1});
    holder->pivot({0.5f, 1});
    auto* layout = holder->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing(ChatStyle::BubbleSpacing);
    layout->childControlWidth(false);
    layout->childForceExpandWidth(false);
    layout->childForceExpandHeight(false);
    holder->gameObject().AddComponent<ContentSizeFitter>()->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(holder);
    scroll->viewport(view);
    content = &holder->gameObject();
    pool = std::make_unique<ObjectPool>(Template(std::string(ChatStyle::OtherBubbleTemplate)));
    for (int i = 0; i < bubbles; ++i) Append();
    driver->Step(2);
  }

  void Append() {
    GameObject* item = pool->Take(content, false);
    item->GetComponent<ChatMessageRenderer>()->SetChatData(MakeMessage(next++), -1, false);
  }

  ~ChatList() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

// A message arrives: the oldest bubble goes back to the pool, the new one is
// appended, the list is scrolled to it and the frame runs.
void BM_ChatAppendFrame(benchmark::State& state) {
  ChatList screen(200);
  for (auto _ : state) {
    screen.pool->Return(&screen.content->transform().GetChild(0)->gameObject());
    screen.Append();
    Canvas::ForceUpdateCanvases();
    screen.scroll->verticalNormalizedPosition(0);
    screen.driver->Step(1);
  }
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_ChatAppendFrame)->Unit(benchmark::kMillisecond);

// The whole public list rebuilt from the pool, newest placed last, then a frame.
void BM_ChatRefill24(benchmark::State& state) {
  ChatList screen(24);
  std::vector<Message> messages;
  for (int i = 0; i < 24; ++i) messages.push_back(MakeMessage(i));
  for (auto _ : state) {
    screen.pool->ReturnAll(screen.content);
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
      GameObject* item = screen.pool->Take(screen.content, true);
      item->GetComponent<ChatMessageRenderer>()->SetChatData(*it, -1, false);
    }
    Canvas::ForceUpdateCanvases();
    screen.scroll->verticalNormalizedPosition(0);
    screen.driver->Step(1);
  }
  state.counters["drawing"] = screen.host ? 1 : 0;
}
BENCHMARK(BM_ChatRefill24)->Unit(benchmark::kMillisecond);

}  // namespace
