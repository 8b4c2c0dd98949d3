// The game's executable: the SDL engine under the game's entry point.
int main() { return 0; }
