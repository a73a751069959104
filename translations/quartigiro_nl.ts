<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Wijzerplaat van de klok</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Pijltjes links en rechts: breng de zon van getal naar getal. Enter of spatie: leg de zon op het getal. Esc: zet de zon terug op haar plek.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Tegen de klok in</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Met de klok mee</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Goed: blij gezicht</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Fout: verdrietig gezicht</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Pogingen: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Keuze: tegen de klok in</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Keuze: met de klok mee</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: de grafische server die gebruikt wordt (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: het X-scherm dat geopend wordt.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: de thema-plug-in van het bureaublad die gebruikt wordt.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: een invoer-plug-in die geladen wordt.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: de plaats van het venster op het scherm.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: de sessie die hersteld wordt (gegeven door een sessiebeheerder).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: aanvaard, maar het spel gebruikt altijd zijn eigen stijl.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: aanvaard, maar het venster van het spel wordt nooit gespiegeld.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Een klokspel voor jonge kinderen: draai de wijzer een kwartslag.
De opties hieronder gelden alleen voor deze keer; de bewaarde instellingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Vult het hele scherm en houdt het kind in het spel; Ctrl+Alt+Q sluit het.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Speel zonder geluid.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Een stem leest de vragen en de antwoorden voor.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Draag de zon met twee klikken: de eerste pakt haar op, de volgende legt haar neer.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Toont deze opties en stopt.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Talen: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>&apos;%1 --help&apos; toont de opties.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>scherm</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometrie</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>sessie</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Speel alleen deze keer in deze taal (%1; help toont ze allemaal).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Speel met schakelaars: one, de markering schuift vanzelf door en de schakelaar kiest; two, de eerste schakelaar schuift haar door en de tweede kiest; off, zonder schakelaars.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch verwacht one, two of off, niet &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - door de makers van Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>DRAAI DE WIJZER ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>MET DE
KLOK MEE</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>TEGEN DE
KLOK IN</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>SPEEL</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>POGINGEN</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PUNTEN</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>BEGIN</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Klik op de knop SPEEL. Er komt een rode wijzer met een zon aan het eind. Rechtsboven zie je wat je moet doen: draai de wijzer altijd een kwartslag verder vanaf waar hij staat, soms met de klok mee, soms tegen de klok in. Klik op de zon, houd de linkerknop van de muis ingedrukt en sleep de zon naar het goede getal. Een groene wijzer volgt de zon en de rode wijzer blijft staan. Denk je dat je op het goede getal bent, laat dan de muisknop los. Is het goed, dan krijg je een punt. Is het fout, dan verlies je een punt. Wil je nog een keer, druk dan weer op SPEEL. Wil je een nieuw spel, druk dan op BEGIN. Wil je stoppen, druk dan op STOP.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Kioskmodus: het spel vult het hele scherm.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Opent de website in de browser.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Open de website</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Draai de wijzer een kwartslag</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro is een spel voor kinderen van vijf tot zeven jaar die leren klokkijken. Een rode wijzer wijst naar een getal met een zon: sleep de zon een kwartslag, met de klok mee of tegen de klok in, zoals het plaatje zegt.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Goed geraden? Dan krijg je een punt en zie je een blij gezicht; fout geraden kost een punt. Je speelt met de muis, met een vinger op het scherm of met het toetsenbord, en een schermlezer zegt elke vraag en elk antwoord.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>Het spel vraagt niet om te lezen of te schrijven, verzamelt geen gegevens en gebruikt het netwerk niet. Op school wordt het één keer voor iedereen ingesteld: zonder geluid, in kioskmodus of met de zon gedragen met twee klikken.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>De rode wijzer wijst naar 8 en de zon wacht om met de klok mee gedraaid te worden</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>De eerste versie. Je speelt met de muis, met een vinger of met het toetsenbord, ook met een schermlezer. Wie het spel nog een keer start, haalt het venster van het open spel naar voren.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Klokspel</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Draai de wijzer een kwartslag en leer klokkijken</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>klok;klokkijken;uren;wijzer;kwartslag;met de klok mee;tegen de klok in;kinderen;school;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Waarde ontbreekt na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; is geen geldige waarde; het spel gaat verder zonder</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: met %1 past het venster niet op het scherm; het spel gaat verder op de grootte die past</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; past niet op het scherm; het spel gaat verder op &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 kan niet gelezen worden; de standaardkeuzes gelden</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: %1 kan niet geschreven worden; de keuze geldt tot het spel eindigt</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>niet alles is in INI-opmaak; alleen wat gelezen kon worden geldt</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 moet true of false zijn; de standaardkeuze geldt</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 is geen gewoon bestand; de standaardkeuzes gelden</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 is groter dan %2 KB; de standaardkeuzes gelden</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: XDG_CONFIG_HOME noch HOME wijst een map aan; de keuze geldt tot het spel eindigt</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 moet off, one of two zijn; de standaardkeuze geldt</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 moet een aantal seconden van %2 tot %3 zijn</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; de standaardkeuze geldt</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; %2 geldt</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Stem (niet beschikbaar in deze taal)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Draag de zon met twee klikken</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>kan niet bewaard worden: geldt tot je stopt</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Schakelaars</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Geen schakelaar</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Eén schakelaar: de markering schuift vanzelf door</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Twee schakelaars: de eerste schuift door, de tweede kiest</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Tijd per keuze</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: geen geluid (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: geen stem (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: geen spraakdienst (%2); de stem zwijgt</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>op de %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>op de %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>De zon staat %1. Draai haar een kwartslag met de klok mee.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>De zon staat %1. Draai haar een kwartslag tegen de klok in.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Goed! Punten: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Fout. Punten: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>De zon staat weer %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: de sessiebus antwoordde niet; dit is een spel op zich</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: het spel dat al draait antwoordde niet; dit is een spel op zich</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: onbekende taal &apos;%2&apos;; er wordt in het Nederlands gespeeld</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 niet ingesteld)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>op %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>een X11-server %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>een Wayland-compositor %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>het scherm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: geen scherm beschikbaar (geprobeerd: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, dan </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: de grafische weergave kan niet starten (geen ondersteuning voor &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
