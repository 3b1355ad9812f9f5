// Reads and writes save files with Mono's BinaryFormatter, for the tests and the
// benchmark of the game's own codec.
//   show IN          print the record IN holds as JSON
//   copy IN OUT      read IN, write it again to OUT
//   sample KIND OUT  write a record of a kind: "championship", "nulls" or "empty"
//   bench IN N       time N loads and saves, in memory and through a file
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class SavePeer {
  static readonly string[] ComputerPilots = {
    "Novák", "Jones", "Smith", "Martin", "Sato", "Johnson", "Taylor",
    "Tremblay", "García", "Bernard", "Dubois", "Svoboda", "González"
  };

  static int Main(string[] args) {
    Console.OutputEncoding = new UTF8Encoding(false);
    try {
      switch (args.Length > 0 ? args[0] : "") {
        case "show": Console.Write(Json(Read(args[1]))); return 0;
        case "copy": Write(Read(args[1]), args[2]); return 0;
        case "sample": Write(Sample(args[1]), args[2]); return 0;
        case "bench": Bench(args[1], int.Parse(args[2])); return 0;
      }
      Console.Error.WriteLine("usage: SavePeer show IN | copy IN OUT | sample KIND OUT | bench IN N");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }

  static Data Read(string path) {
    using (var f = File.OpenRead(path)) return (Data)new BinaryFormatter().Deserialize(f);
  }

  static void Write(Data d, string path) {
    using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, d);
  }

  // A championship after three tracks, filled the way the results screen fills it:
  // each record's name is the very string of its key.
  static Data Sample(string kind) {
    var d = new Data();
    if (kind == "nulls") return d;
    if (kind == "empty") {
      d.pi = new Dictionary<string, Pilotos>();
      d.piT = new Dictionary<string, int>();
      d.piT["Jones"] = 1;
      d.piT.Clear();  // keeps its buckets: written with a size and no pairs
      d.nome = "";
      d.sexo = "PlayerF";
      return d;
    }
    var names = new List<string>(ComputerPilots);
    names.Add("Zoë \"A\" Ångström");
    d.fase = 3;
    d.pi = new Dictionary<string, Pilotos>();
    d.piT = new Dictionary<string, int>();
    for (int i = 0; i < names.Count; ++i) {
      var p = new Pilotos { nome = names[i], p1 = (i * 7) % 16, p2 = (i * 5) % 16, p3 = (i * 3) % 16 };
      p.pTotal = p.p1 + p.p2 + p.p3;
      d.pi[names[i]] = p;
    }
    for (int i = names.Count - 1; i >= 0; --i) d.piT[names[i]] = (i * 11) % 16;
    d.nome = names[names.Count - 1];
    d.invC = true;
    d.sexo = "PlayerM";
    d.tutAviao = true;
    d.tut1 = true;
    d.tut3 = true;
    return d;
  }

  static void Bench(string path, int n) {
    byte[] bytes = File.ReadAllBytes(path);
    var bf = new BinaryFormatter();
    Data d = null;
    for (int i = 0; i < 200; ++i) d = (Data)bf.Deserialize(new MemoryStream(bytes));
    var w = Stopwatch.StartNew();
    for (int i = 0; i < n; ++i) d = (Data)bf.Deserialize(new MemoryStream(bytes));
    double loadUs = w.Elapsed.TotalMilliseconds * 1000.0 / n;
    for (int i = 0; i < 200; ++i) bf.Serialize(new MemoryStream(), d);
    w.Restart();
    for (int i = 0; i < n; ++i) bf.Serialize(new MemoryStream(), d);
    double saveUs = w.Elapsed.TotalMilliseconds * 1000.0 / n;

    string target = path + ".mono";
    int fileN = Math.Max(1, n / 10);
    w.Restart();
    for (int i = 0; i < fileN; ++i) SaveAtomically(bf, d, target);
    double fileSaveUs = w.Elapsed.TotalMilliseconds * 1000.0 / fileN;
    w.Restart();
    for (int i = 0; i < fileN; ++i)
      using (var f = File.OpenRead(target)) d = (Data)bf.Deserialize(f);
    double fileLoadUs = w.Elapsed.TotalMilliseconds * 1000.0 / fileN;
    File.Delete(target);
    Console.WriteLine(string.Format(System.Globalization.CultureInfo.InvariantCulture,
        "memory_load_us={0} memory_save_us={1} file_load_us={2} file_save_us={3}",
        loadUs, saveUs, fileLoadUs, fileSaveUs));
  }

  // The same steps as the game's save: a temporary file beside the target, flushed
  // to the disk, then renamed over it.
  static void SaveAtomically(BinaryFormatter bf, Data d, string target) {
    string temporary = target + ".tmp";
    using (var f = new FileStream(temporary, FileMode.Create, FileAccess.Write)) {
      bf.Serialize(f, d);
      f.Flush(true);
    }
    if (File.Exists(target)) File.Replace(temporary, target, null);
    else File.Move(temporary, target);
  }

  static string Json(Data d) {
    var b = new StringBuilder();
    b.Append("{\"fase\":").Append(d.fase);
    b.Append(",\"pi\":");
    if (d.pi == null) b.Append("null");
    else {
      b.Append('{');
      bool first = true;
      foreach (var e in d.pi) {
        if (!first) b.Append(',');
        first = false;
        b.Append(Str(e.Key)).Append(':');
        var p = e.Value;
        if (p == null) { b.Append("null"); continue; }
        b.Append("{\"nome\":").Append(Str(p.nome));
        b.Append(",\"p1\":").Append(p.p1).Append(",\"p2\":").Append(p.p2).Append(",\"p3\":").Append(p.p3);
        b.Append(",\"p4\":").Append(p.p4).Append(",\"p5\":").Append(p.p5).Append(",\"p6\":").Append(p.p6);
        b.Append(",\"p7\":").Append(p.p7).Append(",\"p8\":").Append(p.p8).Append(",\"pTotal\":").Append(p.pTotal);
        b.Append('}');
      }
      b.Append('}');
    }
    b.Append(",\"piT\":");
    if (d.piT == null) b.Append("null");
    else {
      b.Append('{');
      bool first = true;
      foreach (var e in d.piT) {
        if (!first) b.Append(',');
        first = false;
        b.Append(Str(e.Key)).Append(':').Append(e.Value);
      }
      b.Append('}');
    }
    b.Append(",\"nome\":").Append(Str(d.nome));
    b.Append(",\"invC\":").Append(Bool(d.invC)).Append(",\"invS\":").Append(Bool(d.invS));
    b.Append(",\"sexo\":").Append(Str(d.sexo));
    b.Append(",\"tutAviao\":").Append(Bool(d.tutAviao)).Append(",\"tut1\":").Append(Bool(d.tut1));
    b.Append(",\"tut2\":").Append(Bool(d.tut2)).Append(",\"tut3\":").Append(Bool(d.tut3));
    b.Append("}\n");
    return b.ToString();
  }

  static string Bool(bool v) { return v ? "true" : "false"; }

  static string Str(string s) {
    if (s == null) return "null";
    var b = new StringBuilder("\"");
    foreach (char c in s) {
      if (c == '"') b.Append("\\\"");
      else if (c == '\\') b.Append("\\\\");
      else if (c < 0x20) b.AppendFormat("\\u{0:x4}", (int)c);
      else b.Append(c);
    }
    return b.Append('"').ToString();
  }
}
