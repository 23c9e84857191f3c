/*
 * Holds a template's build function until Get first runs it, then keeps the root or the problem
 * for all copies, which share one state.
 */
#include "platform/content/DeferredTemplate.h"

#include <utility>

namespace content {

DeferredTemplate::DeferredTemplate(std::string path, Build build)
    : path_(std::move(path)), state_(std::make_shared<State>(State{std::move(build), {}, {}})) {}

DeferredTemplate::DeferredTemplate(std::string path, std::shared_ptr<const engine::GameObject> root)
    : path_(std::move(path)), state_(std::make_shared<State>(State{{}, std::move(root), {}})) {}

std::shared_ptr<const engine::GameObject> DeferredTemplate::Get(std::string& problem) const {
  if (!state_) {
    problem = "no template named";
    return nullptr;
  }
  if (state_->build) {
    state_->root = state_->build(state_->problem);
    // Clearing the function marks the build as done, so a failed one is not retried.
    state_->build = nullptr;
  }
  if (!state_->root) problem = state_->problem;
  return state_->root;
}

}  // namespace content
