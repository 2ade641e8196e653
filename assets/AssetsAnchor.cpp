// The artwork library holds only compiled-in resources; this file gives it an object of its own.
namespace velmora {
int AssetsAnchor = 0;
}
