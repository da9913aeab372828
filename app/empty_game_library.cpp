// Keeps a library target valid while a folder has no sources of its own.
namespace pd_detail {
int emptyLibraryAnchor() {
    return 0;
}
}  // namespace pd_detail
