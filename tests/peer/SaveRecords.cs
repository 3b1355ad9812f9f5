// The game's two saved classes as the C# side of the save-file tests sees them.
// Built into the library "AirRace", the library name the game's save files carry.
using System;
using System.Collections.Generic;

[Serializable]
public class Pilotos {
  public string nome;
  public int p1, p2, p3, p4, p5, p6, p7, p8, pTotal;
}

[Serializable]
public class Data {
  public int fase;
  public Dictionary<string, Pilotos> pi;
  public Dictionary<string, int> piT;
  public string nome;
  public bool invC;
  public bool invS;
  public string sexo;
  public bool tutAviao;
  public bool tut1;
  public bool tut2;
  public bool tut3;
}
