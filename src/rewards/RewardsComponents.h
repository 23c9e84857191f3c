#pragma once

namespace content {
class ComponentRegistry;
}

/// The reward screens' components and pictures; the reward files join the
/// asset check.
void RegisterRewardsComponents(content::ComponentRegistry& r);
