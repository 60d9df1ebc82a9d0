// Placeholder until the desktop backend lands; delete when it does.
namespace z::sdl {
int placeholder() { return 0; }
}  // namespace z::sdl
