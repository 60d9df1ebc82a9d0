// Placeholder until the headless host lands.
namespace z::headless {
int placeholder() { return 0; }
}  // namespace z::headless
