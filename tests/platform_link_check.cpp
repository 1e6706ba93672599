// Linked with every object of the platform library and nothing else: the build fails here if the
// platform ever calls into the game.
int main() {
    return 0;
}
